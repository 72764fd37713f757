/*
 * Builds and drives the non-modal window that shows how the holiday equivalent is reached from a
 * TdaneUrlop record, on four tabs: fixed monthly components, variable monthly components,
 * longer-period components and results. Pokaz copies the record into Fdane and fills the grids and
 * inputs while the Fblokada guard is raised. It then runs Przelicz once and shows the window.
 * Przelicz reads every input and grid cell back, passes them to LiczSredniaEkwiwalent,
 * LiczSredniaRocznaEkwiwalent and LiczEkwiwalent, and writes the results into the result fields
 * and into Stale, Srednia, SredniaRoczna and Wyniki. Powrot sends Wyniki to the open pay-component
 * editor, and Drukuj prints the field texts as displayed.
 */
#include "payroll_lists/ZesUrlopEkwi.h"

#include "dialogs/MojRichEdit.h"
#include "framework/core/Bledy.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "payroll_lists/EdycjaSkladnika.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Handed to the base constructor and read by PlanszaEkwiwalent and BrakOtwartegoEkwiwalentu; as a
// QPointer it reads null again once the window is destroyed, and only then can a new window be
// opened.
QPointer<TZesWynikBaza> OtwartaPlanszaZesUrlopEkwi;

// D, G100 and GE are shown through this with four decimal places.
QString Wspolczynnik(double x) { return FloNaStrD(x, 4, true); }

// Labels for the six fixed-component fields, indexed together with EdyStale in the constructor and
// in Drukuj, so both must keep the same length and order; entry 0 is base pay.
const char* const kEtykietyStalych[] = {"Wynagrodzenie zasadnicze:", "Składnik 1:", "Składnik 2:",
                                        "Składnik 3:",               "Składnik 4:", "Składnik 5:"};

} // namespace

// Null when no window is open, and also when the tracked window is not a TZesUrlopEkwi, since
// qobject_cast returns null on a type mismatch.
TZesUrlopEkwi* PlanszaEkwiwalent() { return qobject_cast<TZesUrlopEkwi*>(OtwartaPlanszaZesUrlopEkwi.data()); }

bool BrakOtwartegoEkwiwalentu(QWidget* okno)
{
    if (!OtwartaPlanszaZesUrlopEkwi)
        return true;
    KomunikatOkna(okno, QStringLiteral("Aktualnie plansza danych wynagrodzenia za urlop|jest aktywna i prezentuje "
                                       "poprzednie obliczenia.|Musisz zamknąć tę planszę aby rozpocząć proces. "));
    return false;
}

// Adds four tabs to the base's Strony in the order fixed, monthly average, longer periods,
// results; fields made with PoleWpisu are read back by Przelicz as inputs, and those made with
// PoleWyniku receive its results.
TZesUrlopEkwi::TZesUrlopEkwi(QWidget* wlasciciel)
    : TZesWynikBaza(wlasciciel, OtwartaPlanszaZesUrlopEkwi, QStringLiteral("ZesUrlopEkwi"),
                    QStringLiteral(" Dane do ekwiwalentu za urlop"), 6635)
{
    // Fixed components
    StronaStale = new QWidget;
    auto* us = new QVBoxLayout(StronaStale);
    us->addWidget(new QLabel(QStringLiteral("Miesięczne stałe składniki wynagrodzenia"), StronaStale));
    LabelStale = new QLabel(StronaStale);
    LabelStale->setStyleSheet(QStringLiteral("font-weight: bold;"));
    us->addWidget(LabelStale);
    auto* fs = new QFormLayout;
    // Index 0 is base pay, whose field Pokaz enables only when base pay counts as fixed.
    for (std::size_t i = 0; i < EdyStale.size(); ++i) {
        EdyStale[i] = PoleWpisu(StronaStale);
        fs->addRow(QString::fromUtf8(kEtykietyStalych[i]), EdyStale[i]);
    }
    EdyStaleRazem = PoleWyniku(StronaStale);
    fs->addRow(QStringLiteral("Razem na miesiąc:"), EdyStaleRazem);
    us->addLayout(fs);
    us->addStretch(1);
    Strony->addTab(StronaStale, QStringLiteral("Składn. stałe"));

    // Monthly average
    StronaMies = new QWidget;
    auto* um = new QVBoxLayout(StronaMies);
    auto* opisM = new QLabel(QStringLiteral("Zmienne składniki miesięczne dopełnione do normy czasu pracy; miesiąc bez "
                                            "godzin pracy lub bez normy jest pomijany."),
                             StronaMies);
    opisM->setWordWrap(true);
    um->addWidget(opisM);
    LabelZmienne = new QLabel(StronaMies);
    LabelZmienne->setStyleSheet(QStringLiteral("font-weight: bold;"));
    um->addWidget(LabelZmienne);
    // Row 0 holds the column titles, so data rows start at 1 here, in Pokaz and in Przelicz.
    GridMies = Siatka(StronaMies, QStringLiteral("CFFZ"),
                      QStringLiteral("Miesiąc;Praca  [godz];Norma  [godz];Wartość składników"),
                      QStringLiteral("100;90;90;130"), QStringLiteral("1000"));
    um->addWidget(GridMies, 1);
    auto* fm = new QFormLayout;
    auto* sumy = new QHBoxLayout;
    EdySumaPracy = PoleWyniku(StronaMies);
    EdySumaNormy = PoleWyniku(StronaMies);
    EdySumaWart = PoleWyniku(StronaMies);
    for (QLineEdit* e : {EdySumaPracy, EdySumaNormy, EdySumaWart})
        sumy->addWidget(e);
    fm->addRow(QStringLiteral("Sumy"), sumy);
    EdyUzupelniona = PoleWyniku(StronaMies);
    EdySredniaMies = PoleWyniku(StronaMies);
    fm->addRow(QStringLiteral("Suma dopełniona  ( suma x norma / praca ):"), EdyUzupelniona);
    fm->addRow(QStringLiteral("Wartość średnia:"), EdySredniaMies);
    um->addLayout(fm);
    Strony->addTab(StronaMies, QStringLiteral("Średnia  M."));

    // Longer periods
    StronaRocz = new QWidget;
    auto* ur = new QVBoxLayout(StronaRocz);
    ur->addWidget(new QLabel(QStringLiteral("Składniki zmienne za okresy dłuższe niż miesiąc"), StronaRocz));
    GridRocz = Siatka(StronaRocz, QStringLiteral("CZ"), QStringLiteral("Miesiąc;Wartość składników"),
                      QStringLiteral("100;130"), QStringLiteral("10"));
    ur->addWidget(GridRocz, 1);
    auto* fr = new QFormLayout;
    EdySumaRocz = PoleWyniku(StronaRocz);
    EdySredniaRocz = PoleWyniku(StronaRocz);
    fr->addRow(QStringLiteral("Suma z 12 miesięcy:"), EdySumaRocz);
    fr->addRow(QStringLiteral("Średnia miesięczna:"), EdySredniaRocz);
    ur->addLayout(fr);
    Strony->addTab(StronaRocz, QStringLiteral("Średnia K- R."));

    // Results
    StronaWyniki = new QWidget;
    auto* fw = new QFormLayout(StronaWyniki);
    EdyD = PoleWpisu(StronaWyniki);
    EdyG100 = PoleWyniku(StronaWyniki);
    EdyEtat = PoleWpisu(StronaWyniki);
    EdyGE = PoleWyniku(StronaWyniki);
    EdyWynStale = PoleWyniku(StronaWyniki);
    EdyWynMies = PoleWyniku(StronaWyniki);
    EdyWynRocz = PoleWyniku(StronaWyniki);
    EdyPodstawa = PoleWyniku(StronaWyniki);
    EdyStawka = PoleWyniku(StronaWyniki);
    EdyGodziny = PoleWpisu(StronaWyniki);
    EdyEkwiwalent = PoleWyniku(StronaWyniki);
    fw->addRow(QStringLiteral("( D )  -- współczynnik dni pracy w miesiącu"), EdyD);
    fw->addRow(QStringLiteral("Liczba godzin pracy miesięcznie =  8  x  D"), EdyG100);
    fw->addRow(QStringLiteral("Wymiar etatu  [ % ]"), EdyEtat);
    fw->addRow(QStringLiteral("( GE ) -- liczba godzin dla  etatu"), EdyGE);
    fw->addRow(QStringLiteral("Składniki stałe miesięcznie"), EdyWynStale);
    fw->addRow(QStringLiteral("Składniki zmienne za okresy  miesięcz. - średnia"), EdyWynMies);
    fw->addRow(QStringLiteral("Składniki zmienne za okresy dłuższe - średnia"), EdyWynRocz);
    fw->addRow(QStringLiteral("Podstawa  =  suma wartości miesięcznych"), EdyPodstawa);
    fw->addRow(QStringLiteral("Stawka  na godzinę  =  Podstawa / GE"), EdyStawka);
    fw->addRow(QStringLiteral("Liczba godzin urlopu"), EdyGodziny);
    fw->addRow(QStringLiteral("Wartość ekwiwalentu = stawka  x  godziny"), EdyEkwiwalent);
    Strony->addTab(StronaWyniki, QStringLiteral("  Wyniki  "));

    UstawWygladFormy(this);
    resize(620, 520);
    // An edit in either grid reruns Przelicz, but not while Fblokada is raised; Pokaz raises it
    // while writing cells, so a half-filled grid is never computed.
    for (TjustGrid* g : {GridMies, GridRocz})
        PolaczStrzezone(g, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) {
            if (!Fblokada)
                Przelicz();
        });
}

TZesUrlopEkwi::~TZesUrlopEkwi() = default;

void TZesUrlopEkwi::Pokaz(const TparamPlace& param, const TdaneUrlop& dane, bool zListy)
{
    Fblokada = true;
    Fdane = dane;
    PokazRamke(param, Fdane.PanPani, Fdane.errSklad, zListy, 0, 20);
    LabelStale->setVisible(Fdane.WynagCons);
    LabelStale->setText(QStringLiteral("Wynagrodzenie zasadnicze potraktowano jako składnik  stały"));
    LabelZmienne->setVisible(!Fdane.WynagCons);
    LabelZmienne->setText(QStringLiteral("Wynagrodzenie zasadnicze potraktowano jako składnik  zmienny"));
    // Base pay is typed here only when it is not averaged.
    EdyStale[0]->setEnabled(Fdane.WynagCons);
    EdyStale[0]->setStyleSheet(
        Fdane.WynagCons ? QStringLiteral("background: white;")
                        : QStringLiteral("background: %1;").arg(KolorPastelInfoBis1().name()));
    // All six fixed fields start empty, so the fixed total starts at zero until the clerk types
    // the amounts.
    for (QLineEdit* e : EdyStale)
        e->clear();

    // Title row plus one row per averaged month, never fewer than two rows: with DlugSred 0 the
    // grid still has one empty data row, which Przelicz passes on like any other.
    GridMies->UstawWymiary(4, std::max(Fdane.DlugSred + 1, 2), 0, 1);
    for (int r = 1; r <= Fdane.DlugSred; ++r) {
        // Months run on from PoczSred: with PoczSred at index m and DlugSred 3, rows 1 to 3 show
        // m, m+1 and m+2. A month whose Slot is 0 has no stored data and shows zeros.
        const int rm = Fdane.PoczSred + r - 1;
        const int s = Fdane.Slot(rm);
        GridMies->setCells(0, r, EtykietaMiesiaca(rm));
        GridMies->setCells(1, r, Godziny(s ? Fdane.GodzPracy[s] : 0));
        GridMies->setCells(2, r, Godziny(s ? Fdane.GodzNormy[s] : 0));
        GridMies->setCells(3, r, Kwota(s ? Fdane.WartSred[s] : 0));
    }
    // The tab is hidden unless Fdane.Rocznie, yet its grid is still sized to 12 months and filled,
    // with zeros when not Rocznie; Przelicz reads it only when Rocznie.
    Strony->setTabVisible(Strony->indexOf(StronaRocz), Fdane.Rocznie);
    GridRocz->UstawWymiary(2, 13, 0, 1);
    for (int r = 1; r <= 12; ++r) {
        const int rm = Fdane.PoczRocz + r - 1;
        const int s = Fdane.Slot(rm);
        GridRocz->setCells(0, r, EtykietaMiesiaca(rm));
        GridRocz->setCells(1, r, Kwota(s && Fdane.Rocznie ? Fdane.WartRocz[s] : 0));
    }
    EdyD->setText(Wspolczynnik(WspolczynnikDniEkwiwalent(RokZIndeksu(Fdane.RMurlopu))));
    // The working-time fraction becomes a percentage rounded to two decimals (0.75 gives 75).
    // Przelicz reads the field, not Fdane.FrekKadr, so the typed value is what reaches
    // LiczEkwiwalent.
    EdyEtat->setText(FloNaStr(static_cast<double>(Zaokraglij(2, Fdane.FrekKadr.EtatUlamek() * 100.0L)), true));
    EdyGodziny->setText(Godziny(Fdane.GodzUrlopu));
    // Opens on the error tab when Fdane.errSklad holds messages, otherwise on the fixed
    // components.
    Strony->setCurrentWidget(Fdane.errSklad.isEmpty() ? StronaStale : StronaBledy);
    Fblokada = false;
    Przelicz();
    show();
}

void TZesUrlopEkwi::Przelicz()
{
    // The incoming guard value is restored at the end, so a call from a guarded section leaves the
    // guard raised; during the run grid signals are ignored.
    const bool blokada = Fblokada;
    Fblokada = true;
    long double stale = 0;
    for (const QLineEdit* e : EdyStale)
        stale += Liczba(e);
    // Summed in long double and rounded once to two decimals, for example 3000.004 plus 500 gives
    // 3500.00.
    Stale = static_cast<double>(Zaokraglij(2, stale));
    EdyStaleRazem->setText(Kwota(Stale));

    std::vector<TwierszEkwiwalent> wiersze;
    // Each data row becomes one entry of work hours, norm hours and value; no row is skipped here,
    // even with zero hours.
    for (int y = 1; y < GridMies->RowCount(); ++y)
        wiersze.push_back({Liczba(GridMies->Cells(1, y)), Liczba(GridMies->Cells(2, y)), Liczba(GridMies->Cells(3, y))});
    Srednia = LiczSredniaEkwiwalent(wiersze);
    EdySumaPracy->setText(Godziny(Srednia.sumaPracy));
    EdySumaNormy->setText(Godziny(Srednia.sumaNormy));
    EdySumaWart->setText(Kwota(Srednia.sumaWartosci));
    EdyUzupelniona->setText(Kwota(Srednia.uzupelniona));
    EdySredniaMies->setText(Kwota(Srednia.srednia));

    // Without Rocznie the longer-period average enters the result as 0, and the hidden tab's sum
    // fields are not rewritten.
    SredniaRoczna = 0;
    if (Fdane.Rocznie) {
        std::vector<double> wartosci;
        long double suma = 0;
        for (int y = 1; y < GridRocz->RowCount(); ++y) {
            wartosci.push_back(Liczba(GridRocz->Cells(1, y)));
            suma += wartosci.back();
        }
        SredniaRoczna = LiczSredniaRocznaEkwiwalent(wartosci);
        // The displayed 12-month sum is rounded here, apart from the average that
        // LiczSredniaRocznaEkwiwalent returns.
        EdySumaRocz->setText(Kwota(static_cast<double>(Zaokraglij(2, suma))));
        EdySredniaRocz->setText(Kwota(SredniaRoczna));
    }

    // Every figure is read from the fields, so edits to D, Etat or the leave hours take part; the
    // returned Wyniki is also what Powrot sends on.
    Wyniki = LiczEkwiwalent(Liczba(EdyD), Liczba(EdyEtat), Stale, Srednia.srednia, SredniaRoczna, Liczba(EdyGodziny));
    EdyG100->setText(Wspolczynnik(Wyniki.G100));
    EdyGE->setText(Wspolczynnik(Wyniki.GE));
    EdyWynStale->setText(Kwota(Stale));
    EdyWynMies->setText(Kwota(Srednia.srednia));
    EdyWynRocz->setText(Kwota(SredniaRoczna));
    EdyPodstawa->setText(Kwota(Wyniki.podstawa));
    EdyStawka->setText(Kwota(Wyniki.stawka));
    EdyEkwiwalent->setText(Kwota(Wyniki.ekwiwalent));
    Fblokada = blokada;
}

void TZesUrlopEkwi::Powrot()
{
    // Recalculated first so Wyniki matches the fields as they stand when the window is left.
    Przelicz();
    hide();
    // Hours and the equivalent go to the pay-component editor only when one is open; otherwise
    // they are dropped and the window closes anyway.
    if (TLisEdySkladn* e = TLisEdySkladn::Otwarty())
        e->ImportujWynUrlop(Liczba(EdyGodziny), Wyniki.ekwiwalent);
    close();
}

void TZesUrlopEkwi::Drukuj()
{
    // A null editor means printing did not start, and nothing is printed.
    TMojRedit* e = ZacznijWydruk(1);
    if (!e)
        return;
    DrukujBledy(e);
    e->WierszPusty(1);
    e->WierszLewo(QStringLiteral("MIESIĘCZNE STAŁE SKŁADNIKI WYNAGRODZENIA "));
    // The base-pay note goes under the fixed section or the monthly section, matching the label
    // Pokaz made visible.
    if (Fdane.WynagCons)
        e->WierszLewo(LabelStale->text());
    std::vector<std::pair<QString, QString>> stale;
    for (std::size_t i = 0; i < EdyStale.size(); ++i)
        stale.emplace_back(QString::fromUtf8(kEtykietyStalych[i]), Kwota(Liczba(EdyStale[i])));
    DrukujPary(e, stale);
    e->ttKreska(0, {1100, 500}, 10, QColor(Qt::black), QStringLiteral("11"));
    DrukujPary(e, {{QStringLiteral("Razem na miesiąc:"), EdyStaleRazem->text()}});

    e->WierszPusty(1);
    if (!Fdane.WynagCons)
        e->WierszLewo(LabelZmienne->text());
    DrukujSiatke(e, GridMies);
    e->ttWiersz(0, {400, 400, 400, 400}, QStringLiteral("0222"), 10,
                {QStringLiteral("SUMY"), EdySumaPracy->text(), EdySumaNormy->text(), EdySumaWart->text() + "    "},
                QStringLiteral("1"), false);
    DrukujPary(e, {{QStringLiteral("Suma dopełniona  ( suma x norma / praca ):"), EdyUzupelniona->text()},
                   {QStringLiteral("Wartość średnia:"), EdySredniaMies->text()}});

    // Follows the tab's visibility, which Pokaz sets from Fdane.Rocznie.
    if (Strony->isTabVisible(Strony->indexOf(StronaRocz))) {
        e->WierszPusty(1);
        e->WierszLewo(QStringLiteral("Składniki zmienne za okresy dłuższe niż miesiąc"));
        DrukujSiatke(e, GridRocz);
        DrukujPary(e, {{QStringLiteral("Suma z 12 miesięcy:"), EdySumaRocz->text()},
                       {QStringLiteral("Średnia miesięczna:"), EdySredniaRocz->text()}});
    }

    e->WierszPusty(1);
    e->WierszLewo(QStringLiteral("WYNIKI"));
    e->ttWiersz(0, {1100, 500}, QStringLiteral("12"), 10, {QStringLiteral("Opis"), QStringLiteral("Wartość")},
                QStringLiteral("11"), true);
    // Values come from the field texts, so the print matches the window; the GE label also carries
    // the working-time percentage from EdyEtat.
    DrukujPary(e, {
                      {QStringLiteral("( D )  -- współczynnik dni pracy w miesiącu"), EdyD->text()},
                      {QStringLiteral("Liczba godzin pracy miesięcznie =  8  x  D"), EdyG100->text()},
                      {QStringLiteral("( GE ) -- liczba godzin dla  %1%  etatu").arg(EdyEtat->text()), EdyGE->text()},
                      {QStringLiteral("Składniki stałe miesięcznie"), EdyWynStale->text()},
                      {QStringLiteral("Składniki zmienne za okresy  miesięcz. - średnia"), EdyWynMies->text()},
                      {QStringLiteral("Składniki zmienne za okresy dłuższe - średnia"), EdyWynRocz->text()},
                      {QStringLiteral("Podstawa  =  suma wartości miesięcznych"), EdyPodstawa->text()},
                      {QStringLiteral("Stawka  na godzinę  =  Podstawa / GE"), EdyStawka->text()},
                      {QStringLiteral("Liczba godzin urlopu"), EdyGodziny->text()},
                      {QStringLiteral("Wartość ekwiwalentu = stawka  x  godziny"), EdyEkwiwalent->text()},
                  });
    ZakonczWydruk();
}

void PokazEkwiwalentUrlop(QWidget* wlasciciel, const TparamPlace& param, const TdaneUrlop& dane, bool zListy)
{
    // An open window is reported and Przerwij is called before anything is created; otherwise a
    // new window is built and filled by Pokaz.
    if (!BrakOtwartegoEkwiwalentu(wlasciciel))
        Przerwij();
    (new TZesUrlopEkwi(wlasciciel))->Pokaz(param, dane, zListy);
}
