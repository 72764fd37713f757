/*
 * Shows the overtime pay calculation for one person and keeps it current. Pokaz loads the monthly
 * averages into the grid and the preset hours into the boxes. After that, every grid edit or
 * change of the supplement list reruns Przelicz, which feeds the grid rows and the boxes to
 * LiczWnorm and writes its three results back. Powrot hands the overtime hours and the result to
 * the open pay-component editor, and Drukuj prints what the window holds. OtwartaPlanszaZesWnorm
 * tracks the open window, and PokazDaneWnorm builds no second one while it exists.
 */
#include "payroll_lists/ZesWnorm.h"

#include "dialogs/MojRichEdit.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "payroll_lists/EdycjaSkladnika.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Handed to the base class at construction. Being a QPointer, it reads null once the window is
// destroyed, which is what BrakOtwartegoWnorm and PlanszaWnorm test.
QPointer<TZesWynikBaza> OtwartaPlanszaZesWnorm;

// Upper bound for both hour boxes in Przelicz: a typed 1500 reaches LiczWnorm as 999.
constexpr double kNajwiecejGodzin = 999;

// Text of the poster opened from the link under the grid.
const char* const kPlakatTabelki =
    "Dla każdego miesiąca można uzupełnić godziny lub poprawić kwoty.|Godziny pracy pochodzą z harmonogramu i "
    "rejestru czasu pracy osoby; miesiąc bez godzin jest pomijany. W czasie pracy tej planszy można przeglądać "
    "kartotekę.";

} // namespace

// Null when no window is open, or when the open one is not a TZesWnorm.
TZesWnorm* PlanszaWnorm() { return qobject_cast<TZesWnorm*>(OtwartaPlanszaZesWnorm.data()); }

bool BrakOtwartegoWnorm(QWidget* okno)
{
    if (!OtwartaPlanszaZesWnorm)
        return true;
    KomunikatOkna(okno, QStringLiteral("Aktualnie plansza danych wynagrodzenia normalnego|jest aktywna i prezentuje "
                                       "poprzednie obliczenia.|Musisz zamknąć tę planszę aby rozpocząć proces. "));
    return false;
}

// Builds the calculation page and adds it to the base's Strony tabs. The recalculation links are
// made last, and both skip Przelicz while Fblokada is set, so Pokaz can fill the grid and the list
// without a recalculation for each cell.
TZesWnorm::TZesWnorm(QWidget* wlasciciel)
    : TZesWynikBaza(wlasciciel, OtwartaPlanszaZesWnorm, QStringLiteral("ZesWnorm"),
                    QStringLiteral(" Wynagrodzenie normalne - godziny nadliczbowe"), 6642)
{
    StronaObliczen = new QWidget;
    auto* u = new QVBoxLayout(StronaObliczen);
    u->addWidget(new QLabel(QStringLiteral("Składniki zmienne z kartoteki  -  średnie godzinowe"), StronaObliczen));
    // Four columns (month, hours, base pay, other components), matching the cells that Pokaz
    // writes and Przelicz reads by column index 0 to 3.
    Grid = Siatka(StronaObliczen, QStringLiteral("CFZZ"),
                  QStringLiteral("Miesiąc;Praca  [godz];Wynagr.zasad.;Inne składniki"), QStringLiteral("100;90;120;120"),
                  QStringLiteral("1000"));
    u->addWidget(Grid, 1);
    auto* link = new QLabel(QStringLiteral("<a href=\"#\">Czytaj więcej o<br>powyższej tabelce</a>"), StronaObliczen);
    PolaczStrzezone(link, &QLabel::linkActivated, this, [this, link](const QString&) {
        PokazPlakat(this, link, QString::fromUtf8(kPlakatTabelki), 360, 20, 20);
    });
    u->addWidget(link);

    auto* f = new QFormLayout;
    EdyGodzMiesiaca = PoleWpisu(StronaObliczen);
    EdyNadgodziny = PoleWpisu(StronaObliczen);
    CboProcent = new QComboBox(StronaObliczen);
    CboProcent->addItems({QStringLiteral("50 %"), QStringLiteral("100 %")});
    f->addRow(QStringLiteral("Liczba godzin pracy w miesiącu"), EdyGodzMiesiaca);
    f->addRow(QStringLiteral("Liczba godzin nadliczbowych"), EdyNadgodziny);
    f->addRow(QStringLiteral("Dodatek"), CboProcent);
    f->addRow(new QLabel(QStringLiteral("Stałe kwoty miesięczne"), StronaObliczen));
    EdyZasadnicze = PoleWpisu(StronaObliczen);
    f->addRow(QStringLiteral("Wynagr.zasadn."), EdyZasadnicze);
    // Three boxes for other fixed amounts; Przelicz sums them and Drukuj reads them by index 0 to
    // 2.
    for (QLineEdit*& e : EdyInne) {
        e = PoleWpisu(StronaObliczen);
        f->addRow(QStringLiteral("Inne składniki"), e);
    }
    // Read-only result boxes, written only by Przelicz.
    EdyNormalne = PoleWyniku(StronaObliczen);
    EdyDodatek = PoleWyniku(StronaObliczen);
    EdyWynik = PoleWyniku(StronaObliczen);
    f->addRow(QStringLiteral("Wynagrodzenie \"normalne\" za godzinę"), EdyNormalne);
    f->addRow(QStringLiteral("Dodatek za 1 godzinę nadliczbową"), EdyDodatek);
    f->addRow(QStringLiteral("Wynagrodzenie za godziny nadliczbowe"), EdyWynik);
    u->addLayout(f);
    Strony->addTab(StronaObliczen, QStringLiteral("Obliczenia"));
    UstawWygladFormy(this);
    resize(600, 620);
    PolaczStrzezone(Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
        if (!Fblokada)
            Przelicz();
    });
    PolaczStrzezone(CboProcent, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!Fblokada)
            Przelicz();
    });
}

TZesWnorm::~TZesWnorm() = default;

void TZesWnorm::Pokaz(const TparamPlace& param, const TdaneWnorm& dane, bool zListy)
{
    // Blocks the signal handlers while the grid and the list are filled; released just before the
    // single Przelicz below.
    Fblokada = true;
    Fdane = dane;
    PokazRamke(param, Fdane.PanPani, Fdane.errSklad, zListy, 40, 100);
    // When opened from a list, the supplement comes fixed from the data and can't be switched.
    CboProcent->setEnabled(!zListy);
    CboProcent->setCurrentIndex(Fdane.Pelne100p ? 1 : 0);
    // With averages computed there is one row per month from PoczSred: with PoczSred 10 and
    // DlugSred 3, rows 1 to 3 show months 10, 11 and 12. A month whose Slot is 0 shows zeros. With
    // DlugSred 0 the grid still keeps a header and one row.
    if (Fdane.LICZONO) {
        Grid->UstawWymiary(4, std::max(Fdane.DlugSred + 1, 2), 0, 1);
        for (int r = 1; r <= Fdane.DlugSred; ++r) {
            const int rm = Fdane.PoczSred + r - 1;
            const int s = Fdane.Slot(rm);
            Grid->setCells(0, r, EtykietaMiesiaca(rm));
            Grid->setCells(1, r, Godziny(s ? Fdane.GodzPracy[s] : 0));
            Grid->setCells(2, r, Kwota(s ? Fdane.WzasSred[s] : 0));
            Grid->setCells(3, r, Kwota(s ? Fdane.WartSred[s] : 0));
        }
    } else {
        // Without averages the grid keeps a header and two empty rows for the clerk to fill.
        Grid->UstawWymiary(4, 3, 0, 1);
    }
    EdyGodzMiesiaca->setText(Godziny(Fdane.GpracyMsc));
    EdyNadgodziny->setText(Godziny(Fdane.GodzWnorm));
    // Fixed amounts start empty on every showing; only the hours come from the data.
    EdyZasadnicze->clear();
    for (QLineEdit* e : EdyInne)
        e->clear();
    // Opens on the errors page when the data carries component errors.
    Strony->setCurrentWidget(Fdane.errSklad.isEmpty() ? StronaObliczen : StronaBledy);
    Fblokada = false;
    Przelicz();
    show();
}

void TZesWnorm::Przelicz()
{
    // Row 0 holds the headers, so rows start at 1. Each row gives hours, base pay and other
    // components from columns 1 to 3.
    std::vector<TwierszWnorm> wiersze;
    for (int y = 1; y < Grid->RowCount(); ++y)
        wiersze.push_back({Liczba(Grid->Cells(1, y)), Liczba(Grid->Cells(2, y)), Liczba(Grid->Cells(3, y))});
    // The three other fixed amounts are summed in long double and rounded to two places before
    // LiczWnorm sees them.
    long double inne = 0;
    for (const QLineEdit* e : EdyInne)
        inne += Liczba(e);
    // Index 1 of the list is the 100 % supplement; index 0, the 50 % one, passes false.
    Wyniki = LiczWnorm(wiersze, std::min(Liczba(EdyGodzMiesiaca), kNajwiecejGodzin), Liczba(EdyZasadnicze),
                       static_cast<double>(Zaokraglij(2, inne)), std::min(Liczba(EdyNadgodziny), kNajwiecejGodzin),
                       CboProcent->currentIndex() == 1);
    EdyNormalne->setText(Kwota(Wyniki.normalne));
    EdyDodatek->setText(Kwota(Wyniki.dodatek));
    EdyWynik->setText(Kwota(Wyniki.wynik));
}

void TZesWnorm::Powrot()
{
    // Recalculated first, so Wyniki matches what the boxes show at the moment of return.
    Przelicz();
    hide();
    // With no editor open the result goes nowhere, and the window still closes.
    if (TLisEdySkladn* e = TLisEdySkladn::Otwarty())
        e->ImportujWynNormalne(Liczba(EdyNadgodziny), Wyniki.wynik);
    close();
}

void TZesWnorm::Drukuj()
{
    // Nothing is printed when ZacznijWydruk gives no editor.
    TMojRedit* e = ZacznijWydruk(2);
    if (!e)
        return;
    DrukujBledy(e);
    bool siatka = false;
    // The grid section appears only if some cell below the header is non-blank.
    for (int y = 1; y < Grid->RowCount(); ++y)
        for (int x = 0; x < Grid->ColCount(); ++x)
            siatka = siatka || !Grid->Cells(x, y).trimmed().isEmpty();
    if (siatka) {
        e->WierszPusty(1);
        e->WierszLewo(QStringLiteral("Składniki zmienne z kartoteki  -  średnie godzinowe"));
        DrukujSiatke(e, Grid);
    }
    const double inne[3] = {Liczba(EdyInne[0]), Liczba(EdyInne[1]), Liczba(EdyInne[2])};
    const double zasadnicze = Liczba(EdyZasadnicze);
    // Fixed amounts print only if any is non-zero. Then the base pay and the first other amount
    // always print, and the second and third only when non-zero.
    if (zasadnicze != 0 || inne[0] != 0 || inne[1] != 0 || inne[2] != 0) {
        e->WierszPusty(1);
        e->WierszLewo(QStringLiteral("Stałe kwoty miesięczne"));
        DrukujPary(e, {{QStringLiteral("Wynagr.zasadn."), Kwota(zasadnicze)},
                       {QStringLiteral("Inne składniki"), Kwota(inne[0])}});
        for (int i = 1; i < 3; ++i)
            if (inne[i] != 0)
                DrukujPary(e, {{QStringLiteral("Inne składniki"), Kwota(inne[i])}});
    }
    // The summary always prints, using the box texts as shown; the supplement line names the
    // chosen percentage.
    e->WierszPusty(1);
    e->WierszLewo(QStringLiteral("PODSUMOWANIE"));
    DrukujPary(e, {{QStringLiteral("Liczba godzin pracy w miesiącu"), EdyGodzMiesiaca->text()},
                   {QStringLiteral("Wynagrodzenie \"normalne\" za godzinę"), EdyNormalne->text()},
                   {QStringLiteral("Dodatek za 1 godzinę nadliczbową ") + CboProcent->currentText(), EdyDodatek->text()},
                   {QStringLiteral("Liczba godzin nadliczbowych"), EdyNadgodziny->text()},
                   {QStringLiteral("Wynagrodzenie za godziny nadliczbowe"), EdyWynik->text()}});
    ZakonczWydruk();
}

void PokazDaneWnorm(QWidget* wlasciciel, const TparamPlace& param, const TdaneWnorm& dane, bool zListy)
{
    // When a window is already open, BrakOtwartegoWnorm has told the clerk, and Przerwij is called
    // instead of building a second window.
    if (!BrakOtwartegoWnorm(wlasciciel))
        Przerwij();
    (new TZesWnorm(wlasciciel))->Pokaz(param, dane, zListy);
}
