/*
 * Implements the frame shared by the result windows and the holiday-pay window built on it. The
 * frame stores itself in a per-kind QPointer slot, here OtwartaPlanszaZesUrlop, builds the name
 * panel, the tabs with the errors page and the return, print and close buttons, and reruns the
 * subclass's Przelicz on tab changes and edits unless Fblokada is raised. TZesUrlop::Pokaz fills
 * its grid from TdaneUrlop while blocked, then computes once and shows. Przelicz reads the grid
 * back and leaves the arithmetic to LiczWynikUrlop; Powrot hands hours and result to the open
 * component editor, and Drukuj writes the page into the document editor.
 */
#include "payroll_lists/ZesUrlop.h"

#include "dialogs/MojRichEdit.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/OknaKomunikatow.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/EdycjaSkladnika.h"
#include "shell/MatkaPlansz.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// QPointer turns null on its own once the window is destroyed, so a non-null value means a
// holiday-pay window exists.
QPointer<TZesWynikBaza> OtwartaPlanszaZesUrlop;

const char* const kPlakatBledowZesUrlop =
    "Dla błędu  [ 2 ]   dane   mogą być nieprawidłowe.|Składnik nieznany to taki, który usunięto ze spisu "
    "składników po wypłacie; trzeba go ponownie dodać do spisu z tym samym symbolem i powtórzyć obliczenia.|Dla "
    "błędu  [ 1 ]  składnik został wliczony do podstawy według zapisu na liście płac.";

// Pads with four spaces; used for the rightmost printed column and values.
QString Czterej(const QString& s) { return s + QStringLiteral("    "); }

} // namespace

// ------------------------------------------------------------------ shared frame

TZesWynikBaza::TZesWynikBaza(QWidget* wlasciciel, QPointer<TZesWynikBaza>& otwarta, const QString& nazwa,
                             const QString& tytul, int temat)
    : QWidget(wlasciciel, Qt::Window), Fotwarta(otwarta)
{
    // Writes into the caller's slot, so a second window of the kind replaces the first in the
    // slot.
    Fotwarta = this;
    setObjectName(nazwa);
    // The window frees itself on close, and the QPointer slot then reads null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tytul);
    UstawTematPomocy(this, temat);
    auto* uklad = new QVBoxLayout(this);
    PanelNazwy = new QLabel(this);
    PanelNazwy->setStyleSheet(QStringLiteral("font-weight: bold;"));
    uklad->addWidget(PanelNazwy);
    Strony = new QTabWidget(this);
    uklad->addWidget(Strony, 1);

    StronaBledy = new QWidget;
    auto* ub = new QVBoxLayout(StronaBledy);
    // These labels are printed again by DrukujBledy, which skips the link label because its text
    // starts with '<'.
    for (const char* t : {"Błędne składniki płac na listach z zadanego okresu.  Numery błędów:",
                          "[ 1 ]  nieznany składnik ale wiadomo, że zaliczany do podstawy     ",
                          "[ 2 ]  nieznany składnik  --  nie zaliczono go do podstawy         "})
        ub->addWidget(new QLabel(QString::fromUtf8(t), StronaBledy));
    MemoBledy = new QPlainTextEdit(StronaBledy);
    MemoBledy->setReadOnly(true);
    MemoBledy->setStyleSheet(QStringLiteral("background: %1;").arg(KolorPastelInfoBis1().name()));
    ub->addWidget(MemoBledy, 1);
    auto* link = new QLabel(QStringLiteral("<a href=\"#\">Czytaj więcej o błędach  i ostrzeżeniach</a>"), StronaBledy);
    PolaczStrzezone(link, &QLabel::linkActivated, this, [this, link](const QString&) {
        PokazPlakat(this, link, QString::fromUtf8(kPlakatBledowZesUrlop), 360, 20, 20);
    });
    ub->addWidget(link);
    Strony->addTab(StronaBledy, QStringLiteral("  Błędy  "));

    auto* przyciski = new QHBoxLayout;
    BtnPowrot = new QPushButton(QStringLiteral("Powrót do opracowania  składnika"), this);
    BtnDrukuj = new QPushButton(QStringLiteral("Drukuj"), this);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    przyciski->addStretch(1);
    przyciski->addWidget(BtnPowrot);
    przyciski->addWidget(BtnDrukuj);
    przyciski->addWidget(BtnZamknij);
    uklad->addLayout(przyciski);

    PolaczStrzezone(BtnPowrot, &QPushButton::clicked, this, [this] { Powrot(); });
    PolaczStrzezone(BtnDrukuj, &QPushButton::clicked, this, [this] { Drukuj(); });
    connect(BtnZamknij, &QPushButton::clicked, this, &QWidget::close);
    PolaczStrzezone(Strony, &QTabWidget::currentChanged, this, [this](int) {
        if (!Fblokada)
            Przelicz();
    });
}

void TZesWynikBaza::closeEvent(QCloseEvent* e)
{
    // Cleared only while the slot still names this window, so closing an older window never drops
    // a newer one.
    if (Fotwarta == this)
        Fotwarta = nullptr;
    QWidget::closeEvent(e);
}

double TZesWynikBaza::Liczba(const QString& tekst)
{
    double w = 0;
    // The text is trimmed first, so surrounding spaces do not make a typed number read 0.
    return StrNaFloWpisana(tekst.trimmed(), w) ? w : 0;
}

double TZesWynikBaza::Liczba(const QLineEdit* e) { return Liczba(e->text()); }

QString TZesWynikBaza::Kwota(double x) { return ZloNaStr(x, 0, true, true); }

QString TZesWynikBaza::Godziny(double x) { return FloNaStr(x, true); }

QString TZesWynikBaza::EtykietaMiesiaca(int RM)
{
    // The month is padded to two digits, e.g. month 3 gives "03".
    return QStringLiteral("%1 - %2").arg(MiesiacZIndeksu(RM), 2, 10, QLatin1Char('0')).arg(RokZIndeksu(RM));
}

QLineEdit* TZesWynikBaza::PoleWyniku(QWidget* rodzic)
{
    auto* e = new QLineEdit(rodzic);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setStyleSheet(QStringLiteral("background: %1;").arg(KolorPastelInfoBis1().name()));
    return e;
}

QLineEdit* TZesWynikBaza::PoleWpisu(QWidget* rodzic)
{
    auto* e = new QLineEdit(rodzic);
    e->setAlignment(Qt::AlignRight);
    // Editable boxes recompute on every keystroke unless filling is in progress.
    PolaczStrzezone(e, &QLineEdit::textChanged, this, [this](const QString&) {
        if (!Fblokada)
            Przelicz();
    });
    return e;
}

TjustGrid* TZesWynikBaza::Siatka(QWidget* rodzic, const QString& rodzaje, const QString& tytuly,
                                 const QString& szerokosci, const QString& tylkoCzytaj)
{
    auto* g = new TjustGrid(rodzic);
    // One column per character of rodzaje.
    g->UstawWymiary(static_cast<int>(rodzaje.size()), 2, 0, 1);
    g->setXkolRodzaj(rodzaje);
    g->setXkolTytuly(tytuly);
    g->setXkolSzerok(szerokosci);
    g->setXkolReOnly(tylkoCzytaj);
    return g;
}

void TZesWynikBaza::PokazRamke(const TparamPlace& param, const Tgodnosc& osoba, const QString& errSklad, bool zListy,
                               int lewo, int gora)
{
    move(lewo, gora);
    FparPla = param;
    FzListy = zListy;
    PanelNazwy->setText(
        QStringLiteral("    %1  - kartoteka:  %2").arg(osoba.Rozwin(false, QStringLiteral(" ")), param.Xstatus.NazTabeli));
    // Opened from a pay list the window only returns its result, with Cancel as the close caption;
    // opened otherwise it only prints.
    BtnPowrot->setEnabled(zListy);
    BtnDrukuj->setEnabled(!zListy);
    BtnZamknij->setText(zListy ? QStringLiteral("Anuluj") : QStringLiteral("Zamknij"));
    const bool bledy = !errSklad.isEmpty();
    // The errors page shows only when errSklad has text; CRLF breaks become plain line breaks for
    // the text box.
    Strony->setTabVisible(Strony->indexOf(StronaBledy), bledy);
    MemoBledy->setPlainText(QString(errSklad).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TMojRedit* TZesWynikBaza::ZacznijWydruk(int pustychLinii)
{
    auto* e = qobject_cast<TMojRedit*>(FparPla.FmaEdytor);
    // Gives null when the shared editor is not a TMojRedit or cannot be freed for this window; the
    // callers then print nothing.
    if (!e || !ZwolnijEdytorOkna(FparPla.FmaEdytor, this, windowTitle()))
        return nullptr;
    // Recomputing first makes the printed boxes match the grid as edited.
    Przelicz();
    e->CzyscEdytor();
    e->FdrkNumeryStr = true;
    e->FdrkTrescNag = windowTitle().trimmed();
    e->MargDodaMM(0, 10, 0, 0);
    e->StartEdycji();
    const QColor czarny(Qt::black), biale(Qt::white);
    // Bold 11-point header lines, then regular 10-point for the body that callers write.
    e->UstawFontek(TMojRedit::ArDefB(11, czarny, biale));
    e->WierszPusty(pustychLinii);
    e->WierszCentr(PanelNazwy->text().trimmed());
    e->WierszCentr(windowTitle().trimmed());
    e->UstawFontek(TMojRedit::ArDef(10, czarny, biale));
    return e;
}

void TZesWynikBaza::DrukujBledy(TMojRedit* e)
{
    // Nothing is printed when the errors page is hidden, i.e. when there were no errors.
    if (!Strony->isTabVisible(Strony->indexOf(StronaBledy)))
        return;
    e->WierszPusty(1);
    e->WierszLewo(QStringLiteral("BŁĘDY:"));
    for (QLabel* l : StronaBledy->findChildren<QLabel*>())
        if (!l->text().startsWith(QLatin1Char('<')))
            e->WierszLewo(l->text());
    e->ttKreska(0, {1700}, 10, QColor(Qt::black), QStringLiteral("1"));
    for (const QString& l : MemoBledy->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        e->WierszLewo(l);
}

void TZesWynikBaza::DrukujPary(TMojRedit* e, const std::vector<std::pair<QString, QString>>& pary)
{
    for (const auto& [opis, wartosc] : pary)
        e->ttWiersz(0, {1100, 500}, QStringLiteral("02"), 10, {opis, Czterej(wartosc)}, QString(), false);
}

void TZesWynikBaza::DrukujSiatke(TMojRedit* e, const TjustGrid* g)
{
    const int kolumn = g->ColCount();
    // Each column gets max(1600 / columns, 150): three columns give 533 each, twelve give 150, not
    // 133.
    const std::vector<int> szer(static_cast<std::size_t>(kolumn), std::max(1600 / kolumn, 150));
    QStringList tytuly;
    for (int x = 0; x < kolumn; ++x)
        tytuly << g->Cells(x, 0);
    e->ttWiersz(0, szer, QString(kolumn, QLatin1Char('1')), 10, tytuly, QString(kolumn, QLatin1Char('1')), true);
    for (int y = 1; y < g->RowCount(); ++y) {
        QStringList w;
        bool puste = true;
        for (int x = 0; x < kolumn; ++x) {
            w << (x == kolumn - 1 ? Czterej(g->Cells(x, y)) : g->Cells(x, y));
            puste = puste && g->Cells(x, y).trimmed().isEmpty();
        }
        // A row is printed only when some cell holds more than spaces.
        if (!puste)
            e->ttWiersz(0, szer, QStringLiteral("0") + QString(kolumn - 1, QLatin1Char('2')), 10, w, QString(), false);
    }
}

void TZesWynikBaza::ZakonczWydruk()
{
    // Printing is shown only when the parent window is a T_matkaPlansz.
    if (auto* plansza = qobject_cast<T_matkaPlansz*>(parentWidget()))
        plansza->PokazujDrukuj(true, true, QString(), 0, 0, false);
}

// ------------------------------------------------------------------ holiday pay

TZesUrlop* PlanszaUrlop() { return qobject_cast<TZesUrlop*>(OtwartaPlanszaZesUrlop.data()); }

bool BrakOtwartegoUrlopu(QWidget* okno)
{
    if (!OtwartaPlanszaZesUrlop)
        return true;
    // '|' in the message text separates its lines.
    KomunikatOkna(okno, QStringLiteral("Aktualnie plansza danych wynagrodzenia za urlop|jest aktywna i prezentuje "
                                       "poprzednie obliczenia.|Musisz zamknąć tę planszę aby rozpocząć proces. "));
    return false;
}

TZesUrlop::TZesUrlop(QWidget* wlasciciel)
    : TZesWynikBaza(wlasciciel, OtwartaPlanszaZesUrlop, QStringLiteral("ZesUrlop"), QStringLiteral(" Dane do wynagrodzenia za urlop"), 6634)
{
    StronaObliczen = new QWidget;
    auto* u = new QVBoxLayout(StronaObliczen);
    auto* opis = new QLabel(QStringLiteral("Zmienne składniki wynagrodzenia z miesięcy poprzedzających urlop. "
                                           "Godziny i kwoty można poprawić; miesiąc bez godzin pracy jest pomijany."),
                            StronaObliczen);
    opis->setWordWrap(true);
    u->addWidget(opis);
    LabelStale = new QLabel(StronaObliczen);
    LabelStale->setStyleSheet(QStringLiteral("font-weight: bold;"));
    u->addWidget(LabelStale);
    // Three columns: the month, the hours worked and the value of the variable components.
    Grid = Siatka(StronaObliczen, QStringLiteral("CFZ"), QStringLiteral("Miesiąc;Praca  [godz];Wartość składników"),
                  QStringLiteral("100;100;130"), QStringLiteral("100"));
    u->addWidget(Grid, 1);
    auto* f = new QFormLayout;
    auto* razem = new QHBoxLayout;
    EdyRazemGodz = PoleWyniku(StronaObliczen);
    EdyRazemWart = PoleWyniku(StronaObliczen);
    razem->addWidget(EdyRazemGodz);
    razem->addWidget(EdyRazemWart);
    f->addRow(QStringLiteral("RAZEM"), razem);
    EdyStawka = PoleWyniku(StronaObliczen);
    EdyGodziny = PoleWpisu(StronaObliczen);
    EdyWynik = PoleWyniku(StronaObliczen);
    f->addRow(QStringLiteral("Wynagrodz. za 1 godzinę:"), EdyStawka);
    f->addRow(QStringLiteral("Liczba godzin urlopu:"), EdyGodziny);
    f->addRow(QStringLiteral("Wynik - część zmienna wynagrodzenia:"), EdyWynik);
    u->addLayout(f);
    Strony->addTab(StronaObliczen, QStringLiteral("Obliczenia"));
    UstawWygladFormy(this);
    resize(560, 460);
    // Edited cells recompute at once, like the editable boxes.
    PolaczStrzezone(Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
        if (!Fblokada)
            Przelicz();
    });
}

TZesUrlop::~TZesUrlop() = default;

void TZesUrlop::Pokaz(const TparamPlace& param, const TdaneUrlop& dane, bool zListy)
{
    // Blocked so that filling the grid and the hours box does not recompute on each change.
    Fblokada = true;
    Fdane = dane;
    PokazRamke(param, Fdane.PanPani, Fdane.errSklad, zListy, 40, 100);
    LabelStale->setText(Fdane.WynagCons ? QStringLiteral("Wynagrodzenie zasadnicze potraktowano jako składnik  stały")
                                        : QStringLiteral("Wynagrodzenie zasadnicze potraktowano jako składnik  zmienny"));
    // One title row plus one row per averaged month, with at least one data row, so DlugSred 0
    // still leaves a blank row.
    Grid->UstawWymiary(3, std::max(Fdane.DlugSred + 1, 2), 0, 1);
    for (int r = 1; r <= Fdane.DlugSred; ++r) {
        // Months run on from PoczSred: with DlugSred 3 they are PoczSred, PoczSred + 1 and
        // PoczSred + 2.
        const int rm = Fdane.PoczSred + r - 1;
        const int slot = Fdane.Slot(rm);
        Grid->setCells(0, r, EtykietaMiesiaca(rm));
        // Slot 0 means no data for the month, which then shows 0 hours and 0 amount.
        Grid->setCells(1, r, Godziny(slot ? Fdane.GodzPracy[slot] : 0));
        Grid->setCells(2, r, Kwota(slot ? Fdane.WartSred[slot] : 0));
    }
    EdyGodziny->setText(Godziny(Fdane.GodzUrlopu));
    // With errors the window opens on the errors page.
    Strony->setCurrentWidget(Fdane.errSklad.isEmpty() ? StronaObliczen : StronaBledy);
    Fblokada = false;
    Przelicz();
    show();
}

void TZesUrlop::Przelicz()
{
    std::vector<TwierszUrlop> wiersze;
    // Each data row after the title row gives an hours / value pair; unreadable cells count as 0.
    for (int y = 1; y < Grid->RowCount(); ++y)
        wiersze.push_back({Liczba(Grid->Cells(1, y)), Liczba(Grid->Cells(2, y))});
    Wynik = LiczWynikUrlop(wiersze, Liczba(EdyGodziny));
    EdyRazemGodz->setText(Godziny(Wynik.sumaGodzin));
    EdyRazemWart->setText(Kwota(Wynik.sumaWartosci));
    EdyStawka->setText(Kwota(Wynik.stawka));
    EdyWynik->setText(Kwota(Wynik.wynik));
}

void TZesUrlop::Powrot()
{
    // Recomputes to take in the last edit, then passes the leave hours and the result to the open
    // component editor; with no editor open they are dropped. close() then deletes the window.
    Przelicz();
    hide();
    if (TLisEdySkladn* e = TLisEdySkladn::Otwarty())
        e->ImportujWynUrlop(Liczba(EdyGodziny), Wynik.wynik);
    close();
}

void TZesUrlop::Drukuj()
{
    TMojRedit* e = ZacznijWydruk(2);
    if (!e)
        return;
    DrukujBledy(e);
    e->WierszPusty(1);
    // Prints only the description labels: LabelStale comes next in bold, and RAZEM and the form
    // labels ending in ':' are printed with their values below.
    for (QLabel* l : StronaObliczen->findChildren<QLabel*>())
        if (l != LabelStale && l->text() != QLatin1String("RAZEM") && !l->text().endsWith(QLatin1Char(':')))
            e->WierszLewo(l->text());
    e->UstawFontek(TMojRedit::ArDefB(10, QColor(Qt::black), QColor(Qt::white)));
    e->WierszLewo(LabelStale->text());
    e->UstawFontek(TMojRedit::ArDef(10, QColor(Qt::black), QColor(Qt::white)));
    e->WierszPusty(1);
    DrukujSiatke(e, Grid);
    // The totals row splits the same 1600 width as the grid into three columns.
    e->ttWiersz(0, {533, 533, 534}, QStringLiteral("022"), 10,
                {QStringLiteral("RAZEM:"), EdyRazemGodz->text(), Czterej(EdyRazemWart->text())}, QStringLiteral("1"),
                false);
    e->WierszPusty(1);
    DrukujPary(e, {{QStringLiteral("Wynagrodz. za 1 godzinę:"), EdyStawka->text()},
                   {QStringLiteral("Liczba godzin urlopu:"), EdyGodziny->text()},
                   {QStringLiteral("Wynik - część zmienna wynagrodzenia:"), EdyWynik->text()}});
    ZakonczWydruk();
}

void PokazDaneUrlop(QWidget* wlasciciel, const TparamPlace& param, const TdaneUrlop& dane, bool zListy)
{
    // Refuses while a holiday-pay window is open; the new window frees itself when closed.
    if (!BrakOtwartegoUrlopu(wlasciciel))
        Przerwij();
    (new TZesUrlop(wlasciciel))->Pokaz(param, dane, zListy);
}
