/*
 * Builds four payroll listings on one dialog base: persons whose pension or disability insurance
 * bases reach a threshold, persons whose income lies in a range, and persons with 50% costs or
 * exempt income measured against a yearly limit. Each listing calls Przyjmij, then Zapytaj to run
 * its dialog, then sums the payout dataset per person through Sumuj or SumujWgOsob. It writes its
 * table into the board's editor between Zacznij and Koniec, which block and release the editor.
 * The free functions near the top hold the threshold, bracket and limit arithmetic the listings
 * print.
 */
#include "reports/ZesWykazy.h"

#include "database/ModulPlace.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/Ubezpieczenia.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/FormyEkranu.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// Upper bound shown for the last tax bracket, which has no next threshold to end it.
constexpr double kGornaGranica = 99999999.00;
// Printed in place of the table when no person passes the filter.
const QString kBrakOsob = QStringLiteral("( Brak takich pracowników ! )");

// Rounds to 2 decimal places through the Extended type of Zaokraglij.
double Zaokr2(double x) { return static_cast<double>(Zaokraglij(2, static_cast<Extended>(x))); }

QLabel* Notka(QWidget* okno, QBoxLayout* uklad, const QString& tekst)
{
    auto* l = new QLabel(tekst, okno);
    l->setWordWrap(true);
    uklad->addWidget(l);
    return l;
}

// Adds the button to the group box's own layout, so the box needs a layout before the call.
QRadioButton* Opcja(QGroupBox* ramka, const char* nazwa, const QString& tekst)
{
    auto* r = new QRadioButton(tekst, ramka);
    r->setObjectName(QString::fromLatin1(nazwa));
    ramka->layout()->addWidget(r);
    return r;
}

QCheckBox* Przelacznik(QWidget* okno, QBoxLayout* uklad, const char* nazwa, const QString& tekst)
{
    auto* c = new QCheckBox(tekst, okno);
    c->setObjectName(QString::fromLatin1(nazwa));
    uklad->addWidget(c);
    return c;
}

// The employment-date test of the first two listings.
QCheckBox* DataZatrudnienia(QWidget* okno, QBoxLayout* uklad)
{
    QCheckBox* c = Przelacznik(okno, uklad, "cbDataZatr",
                               QStringLiteral("Odrzuć listy płac, których data jest mniejsza od daty  "));
    // The check box caption continues in the wrapped note below it.
    Notka(okno, uklad,
          QStringLiteral("zatrudnienia zapisanej w kadrach.  ( opcja ma sens tylko\ndla osób kilkakrotnie "
                         "zatrudnianych w ciągu roku )"));
    return c;
}

QLineEdit* Edycja(QWidget* okno, const char* nazwa, const QString& tekst)
{
    auto* e = new QLineEdit(tekst, okno);
    e->setObjectName(QString::fromLatin1(nazwa));
    return e;
}

// The three payout kinds of the first two listings.
QGroupBox* RodzajeWyplat(QWidget* okno, const QString& tytul, const QStringList& teksty, QRadioButton*& wynagr,
                         QRadioButton*& inne, QRadioButton*& razem)
{
    // teksty must hold at least three captions: payroll only, other payouts only, and all payouts.
    auto* g = new QGroupBox(tytul, okno);
    g->setLayout(new QVBoxLayout);
    wynagr = Opcja(g, "rbWynagr", teksty.at(0));
    inne = Opcja(g, "rbInne", teksty.at(1));
    razem = Opcja(g, "rbRazem", teksty.at(2));
    return g;
}

TnrSekcPlac Sekcja(const QRadioButton* wynagr, const QRadioButton* inne)
{
    // Any state other than the first two buttons being checked, including none checked, counts as
    // all payouts.
    return wynagr->isChecked() ? se_Wynagrodzen : inne->isChecked() ? se_InneWyplaty : se_RazemWyplat;
}

QString DataZes(double d) { return DatNaStr(static_cast<TDataSeryjna>(d)); }

} // namespace

// ---------------------------------------------------------------- the tests

bool PodstawyDoWykazu(const TrekordPlac& suma, double prog, bool mniejsze)
{
    // A person qualifies when either base reaches prog; the inverted test keeps only persons with
    // both bases below it. With prog 100000, pension base 120000 and disability base 90000, the
    // person is listed normally and left out when inverted.
    const bool osiaga =
        suma.Ubezpiecze[ru_Emeryt].podstawa >= prog || suma.Ubezpiecze[ru_Rentow].podstawa >= prog;
    return mniejsze ? !osiaga : osiaga;
}

bool GraniceProgu(const TparametryPlac& p, int rok, int k, double& od, double& doKwoty, QString& msg)
{
    // Both limits are zero for an invalid bracket setup and for k outside 1..n, such as 0 for the
    // combo's placeholder entry; only the invalid setup returns false.
    od = doKwoty = 0;
    if (!ProgiPodatkuOk(p, rok, msg))
        return false;
    const int n = IleProgowPodatku(p, rok);
    if (k < 1 || k > n)
        return true;
    TprogPodatku w;
    DajProgPodatku(p, rok, k, w, msg);
    // Brackets after the first start 0.01 above their threshold, so adjacent ranges share no edge:
    // with thresholds 0 and 120000, bracket 1 is 0 to 120000 and bracket 2 is 120000.01 to
    // kGornaGranica.
    od = k > 1 ? Zaokr2(w.Granica + 0.01) : w.Granica;
    if (k < n) {
        TprogPodatku nast;
        DajProgPodatku(p, rok, k + 1, nast, msg);
        doKwoty = nast.Granica;
    } else {
        doKwoty = kGornaGranica;
    }
    return true;
}

// The result is negative when the 50% costs exceed the limit.
double PozostaloKosztow50(const TrekordPlac& suma, double limit) { return Zaokr2(limit - suma.WarUzysk); }

TzwolnieniaOsoby ZwolnieniaOsoby(const TrekordPlac& suma, double limit)
{
    TzwolnieniaOsoby z;
    // Used exempt income is the sum of two income fields. With limit 1000, 1200 used gives
    // pozostalo 0 and ponadLimit 200, while 800 used gives 200 and 0; exactly 1000 gives 0 and 0.
    z.wykorzystano = suma.PrzychUlgaXX + suma.PrzychUInna;
    const double nadwyzka = z.wykorzystano - limit;
    z.pozostalo = nadwyzka > 0 ? 0 : Zaokr2(limit - z.wykorzystano);
    z.ponadLimit = nadwyzka > 0 ? Zaokr2(nadwyzka) : 0;
    return z;
}

// ---------------------------------------------------------------- the common part

// No Qt parent: the board is disabled while the dialog asks.
TzesWykazBaza::TzesWykazBaza(QWidget* wlasciciel, const QString& nazwa, const QString& tytul, int temat)
    : QDialog(nullptr), Fwlasciciel(wlasciciel)
{
    setObjectName(nazwa);
    setWindowTitle(tytul);
    UstawTematPomocy(this, temat);
}

void TzesWykazBaza::Przyciski(QLayout* uklad)
{
    const TprzyciskiEkranDruk przyciski =
        DodajPrzyciskiEkranDruk(static_cast<QBoxLayout*>(uklad), this, FnaEkran, "WD|Z");
    BtnWyswietl = przyciski.wyswietl;
    BtnDrukuj = przyciski.drukuj;
    BtnAnuluj = przyciski.zamknij;
}

void TzesWykazBaza::keyPressEvent(QKeyEvent* e)
{
    int klawisz = e->key();
    // Only keys pressed with no modifier or with just the keypad modifier go to KlawiszPrzejscia.
    // When the key code is 0 afterwards, the event is consumed and never reaches QDialog.
    if (FprzechodzKlawiszami && (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier))
        KlawiszPrzejscia(this, klawisz);
    if (klawisz == 0)
        e->accept();
    else
        QDialog::keyPressEvent(e);
}

void TzesWykazBaza::Przyjmij(const TparamPlace& ParPla)
{
    // The parameters are copied, so later changes such as Forma in Wydrukuj touch only this copy.
    FparPla = ParPla;
    FMP = dynamic_cast<TModulPlace*>(ParPla.MP);
    FED = qobject_cast<TMojRedit*>(ParPla.FmaEdytor);
    WymagajKomunikat(FMP && FED, QStringLiteral("XBrak danych wypłat dla wykazu"));
}

void TzesWykazBaza::Zapytaj(bool& NaEkran)
{
    if (Fwlasciciel) {
        adjustSize();
        move(Fwlasciciel->window()->geometry().center() - rect().center());
    }
    // Closing without display or print ends the listing through Przerwij, before any summing.
    if (exec() != QDialog::Accepted)
        Przerwij();
    NaEkran = FnaEkran;
}

std::vector<TrekordPlac> TzesWykazBaza::Sumuj(const TparSumo& opcje, TDlgCzekaj* czekaj, bool tylkoZnalezione)
{
    // The loop relies on each SumyOsoby call returning one person's sums and moving the cursor on
    // until Eof. A cancelled wait window stops it early, keeping the persons summed so far.
    TFunkcjePlacowe f;
    f.PrzypiszParametry(FparPla);
    f.FPS = opcje;
    std::vector<TrekordPlac> osoby;
    ZbiorDanych* ds = FMP->Place;
    while (!ds->Pusty() && !ds->Eof()) {
        if (czekaj && czekaj->Fanulowano)
            break;
        TrekordPlac s = f.SumyOsoby();
        // With tylkoZnalezione, records without ZNALEZIONO are dropped; otherwise every person is
        // kept.
        if (!tylkoZnalezione || s.ZNALEZIONO)
            osoby.push_back(std::move(s));
    }
    return osoby;
}

std::vector<TrekordPlac> TzesWykazBaza::SumujWgOsob(TparSumo opcje, TDlgCzekaj* czekaj, const QString& tekst)
{
    // Every payout passes; the test only moves the wait window on.
    opcje.psFunTstUser = [czekaj](const TrekordPlac&) {
        czekaj->AutoPosuw();
        QApplication::processEvents();
        return true;
    };
    std::vector<TrekordPlac> osoby;
    {
        // The wait window is sized from the estimated record count. Sorting by person makes each
        // person's payouts adjacent for the per-person summing, and the bookmark is taken in the
        // sorted order.
        czekaj->AutoStart(FMP->SzacujRek(), tekst, true);
        FMP->Place->WylaczKontrolki();
        FMP->SortujPoOsobach();
        FMP->PamietajZnacznik();
        // Runs on any exit from the block, so the cursor, wait window and controls are restored
        // even when summing stops early.
        auto koniec = qScopeGuard([this, czekaj] {
            FMP->SkoczDoZnacznika();
            czekaj->hide();
            FMP->Place->WlaczKontrolki();
        });
        FMP->Place->Pierwszy();
        osoby = Sumuj(opcje, czekaj, false);
    }
    // The cancel is tested only after the guard has run, and a cancelled run discards its partial
    // result.
    if (czekaj->Fanulowano)
        Przerwij();
    return osoby;
}

void TzesWykazBaza::Zacznij(const QString& naglowek, bool poziomo)
{
    // Only the income listing uses landscape. The editor stays blocked until Koniec, so each
    // Zacznij needs a matching Koniec.
    DrukarkaDokumentow().setPageOrientation(poziomo ? QPageLayout::Landscape : QPageLayout::Portrait);
    FED->CzyscEdytor();
    FED->MargDodaMM(5, 10, 0, 0);
    FED->FdrkNumeryStr = true;
    FED->FdrkTrescNag = naglowek;
    FED->BlokujGlobal(true);
}

void TzesWykazBaza::Koniec()
{
    FED->BlokujGlobal(false);
    FED->StartEdycji();
}

void TzesWykazBaza::Naglowek(const QString& linia, bool gruby)
{
    FED->UstawFontek(gruby ? TMojRedit::ArDefB(10, KolorSystemowyTekstu(), KolorSystemowyOkna())
                           : TMojRedit::ArDef(10, KolorSystemowyTekstu(), KolorSystemowyOkna()));
    FED->WierszCentr(linia);
}

void TzesWykazBaza::Wiersz(int lewo, const std::vector<int>& kolumny, const QStringList& komorki, bool gruby)
{
    // Alignment mask: '0' for the name column and '2' for each other column, e.g. three columns
    // give "022".
    FED->ttTabela(lewo, kolumny, QStringLiteral("0") + QString(static_cast<int>(kolumny.size()) - 1, u'2'),
                  QString(),
                  gruby ? TMojRedit::ArDefB(10, KolorSystemowyTekstu(), KolorSystemowyOkna())
                        : TMojRedit::ArDef(10, KolorSystemowyTekstu(), KolorSystemowyOkna()),
                  komorki, false, QString(), TMojRedit::OTAnor, QString());
}

QString TzesWykazBaza::Nazwisko(const TrekordPlac& R) { return R.Godnosc.ExRozw(false, QStringLiteral(" ")); }

QString TzesWykazBaza::Kwota(double x) { return ZloNaStr(x, 0, true, true); }

// ---------------------------------------------------------------- insurance bases

TzesWykaz30::TzesWykaz30(QWidget* wlasciciel)
    : TzesWykazBaza(wlasciciel, QStringLiteral("TzesWykaz30"), QStringLiteral("Podstawy ubezpieczeń E-R większe od..."),
                    6651)
{
    // Turns on the key navigation in keyPressEvent for this dialog.
    FprzechodzKlawiszami = true;
    auto* uklad = new QVBoxLayout(this);
    Notka(this, uklad,
          QStringLiteral("Wykaz sum podstaw ubezpiecz. emerytal.-rentowych większych od zadanej kwoty lub równych "
                         "tej kwocie."));
    Notka(this, uklad,
          QStringLiteral("Zwykle kwotą jest 30 krotne średnie wynagrodzenie, wpisywane do planszy \"Opcje i "
                         "parametry ogólne\"."));
    Notka(this, uklad, QStringLiteral("Tytuł wykazu:"));
    EdyTytul = Edycja(this, "EdyTytul", QString());
    uklad->addWidget(EdyTytul);
    uklad->addWidget(RodzajeWyplat(this, QStringLiteral(" Analizuj typy wypłat: "),
                                   {QStringLiteral("Tylko wynagrodzenia za pracę"),
                                    QStringLiteral("Tylko umowy zlecenia, o dzieło i inne wypłaty"),
                                    QStringLiteral("Każdy rodzaj wypłaty")},
                                   rbWynagr, rbInne, rbRazem));
    // Defaults: every payout kind and the 30-fold threshold.
    rbRazem->setChecked(true);
    auto* prog = new QGroupBox(QStringLiteral(" Podstawy większe (lub równe) od:"), this);
    auto* up = new QVBoxLayout(prog);
    auto* w30 = new QHBoxLayout;
    rb30krot = new QRadioButton(QStringLiteral("30 krotnego średniego zarobku."), prog);
    rb30krot->setObjectName(QStringLiteral("rb30krot"));
    // DRUKUJ_WYKAZ_30 fills this with the year's amount before the dialog opens.
    Lab30krot = new QLabel(prog);
    Lab30krot->setObjectName(QStringLiteral("Lab30krot"));
    w30->addWidget(rb30krot);
    w30->addWidget(Lab30krot);
    up->addLayout(w30);
    auto* wk = new QHBoxLayout;
    rbKwota = new QRadioButton(QStringLiteral("Wartości wpisanej  z klawiatury"), prog);
    rbKwota->setObjectName(QStringLiteral("rbKwota"));
    EdyKwota = Edycja(prog, "EdyKwota", QStringLiteral("0,00"));
    wk->addWidget(rbKwota);
    wk->addWidget(EdyKwota);
    up->addLayout(wk);
    rb30krot->setChecked(true);
    cbOdwroc = Przelacznik(prog, up, "cbOdwroc", QStringLiteral("ODWRÓĆ  warunek - podstawy MNIEJSZE od:"));
    uklad->addWidget(prog);
    cbDataZatr = DataZatrudnienia(this, uklad);
    Przyciski(uklad);
    Fczekaj = new TDlgCzekaj(wlasciciel);
}

TzesWykaz30::~TzesWykaz30() { delete Fczekaj; }

void TzesWykaz30::DRUKUJ_WYKAZ_30(const TparamPlace& Param, const QString& Tytul, bool& NaEkran)
{
    Przyjmij(Param);
    // The 30-fold limit of the year of the set's last list.
    const int rok = FparPla.Xstatus.RokKoncZes > 0 ? FparPla.Xstatus.RokKoncZes : ProcesProgramu().DzisRok;
    // When the set has no last-list year, the current year's constant is used.
    const double sred = StalaRoku(FMP->ParametryObliczen(), TstalaRoku::SredWyn30k, rok).wartosc;
    Lab30krot->setText(ZloNaStr(sred) + QStringLiteral(" zł"));
    EdyTytul->setText(Tytul);
    Zapytaj(NaEkran);
    const QString tytul = EdyTytul->text().trimmed();
    Fmniejsze = cbOdwroc->isChecked();
    // The typed amount is used only when its button is chosen, and the text is converted without a
    // range check.
    Fkwota = rbKwota->isChecked() ? StrNaFlo(EdyKwota->text()) : sred;
    // The empty-set check runs only after the dialog has closed.
    WymagajKomunikat(!FMP->Place->Pusty(), QStringLiteral("!Nie znaleziono wypłat !"));

    TparSumo opcje;
    opcje.psNrSekcPlac = Sekcja(rbWynagr, rbInne);
    // Lump-sum taxed payouts are always included here, while the employment-date test follows its
    // check box.
    opcje.psRyczaltTak = true;
    opcje.psTstDatList = cbDataZatr->isChecked();
    const std::vector<TrekordPlac> osoby =
        SumujWgOsob(opcje, Fczekaj, FparPla.Xstatus.NazTabeli + QStringLiteral("  -  Analiza ubezpieczeń osób"));

    Zacznij(tytul, false);
    Naglowek(tytul, true);
    Naglowek((Fmniejsze ? QStringLiteral("Podstawy ubezpieczeń społecznych, mniejsze od:  ")
                        : QStringLiteral("Podstawy ubezpieczeń społecznych, większe od lub równe:  ")) +
                 ZloNaStr(Fkwota) + QStringLiteral(" zł"),
             true);
    Naglowek(QStringLiteral("Wykaz obejmuje okres od:  %1   do: %2")
                 .arg(DataZes(FparPla.Xstatus.DataPoczZes), DataZes(FparPla.Xstatus.DataKoncZes)),
             true);
    Naglowek(opcje.psNrSekcPlac == se_Wynagrodzen
                 ? QStringLiteral("( Dotyczy tylko dochodów z wynagrodzeń pracowników )")
             : opcje.psNrSekcPlac == se_InneWyplaty
                 ? QStringLiteral("( Dotyczy tylko dochodów z umów zleceń o dzieło i innych wypłat )")
                 : QStringLiteral("( Dotyczy wynagrodzeń, oraz umów zleceń o dzieło i innych wypłat )"),
             false);
    const std::vector<int> kolumny{700, 350, 350};
    TrekordPlac razem;
    razem.Czysc();
    bool jest = false;
    // The table head is written only before the first qualifying person, so an empty result prints
    // just kBrakOsob.
    for (const TrekordPlac& s : osoby) {
        if (!PodstawyDoWykazu(s, Fkwota, Fmniejsze))
            continue;
        if (!jest) {
            FED->ttDaszek(200, kolumny, false, false, QString(), 1);
            Wiersz(200, kolumny, {QString(), QStringLiteral("Podstawa ubezp."), QStringLiteral("Podstawa ubezp.")},
                   false);
            Wiersz(200, kolumny,
                   {QStringLiteral("Nazwisko  i  imię"), QStringLiteral("emerytalnego"), QStringLiteral("rentowego")},
                   false);
            FED->ttStopka(200, kolumny, QString(), false);
            jest = true;
        }
        Wiersz(200, kolumny,
               {Nazwisko(s), Kwota(s.Ubezpiecze[ru_Emeryt].podstawa), Kwota(s.Ubezpiecze[ru_Rentow].podstawa)},
               false);
        // The totals row covers only the persons listed.
        razem.DosumujRekord(s, false);
    }
    if (jest) {
        FED->ttStopka(200, kolumny, QString(), false);
        Wiersz(200, kolumny,
               {QStringLiteral("RAZEM"), Kwota(razem.Ubezpiecze[ru_Emeryt].podstawa),
                Kwota(razem.Ubezpiecze[ru_Rentow].podstawa)},
               true);
    } else {
        Naglowek(kBrakOsob, true);
    }
    Koniec();
}

// ---------------------------------------------------------------- incomes

TzesWykazDoch::TzesWykazDoch(QWidget* wlasciciel)
    : TzesWykazBaza(wlasciciel, QStringLiteral("TzesWykazDoch"), QStringLiteral("Wykaz osób z dochodem w granicach"),
                    6650)
{
    FprzechodzKlawiszami = true;
    auto* uklad = new QVBoxLayout(this);
    Notka(this, uklad, QStringLiteral("Tytuł wykazu:"));
    EdyTytul = Edycja(this, "EdyTytul", QString());
    uklad->addWidget(EdyTytul);
    auto* przedzial = new QHBoxLayout;
    przedzial->addWidget(new QLabel(QStringLiteral("Przedział podatkowy:"), this));
    cbPrzedzial = new QComboBox(this);
    cbPrzedzial->setObjectName(QStringLiteral("cbPrzedzial"));
    przedzial->addWidget(cbPrzedzial);
    uklad->addLayout(przedzial);
    Notka(this, uklad,
          QStringLiteral("Wybierz numer przedziału podatkowego dla dochodu lub wpisz dowolne granice dochodu"));
    auto* granice = new QHBoxLayout;
    granice->addWidget(new QLabel(QStringLiteral("Dochód w granicach:   od:"), this));
    EdyOd = Edycja(this, "EdyOd", QStringLiteral("0,00"));
    granice->addWidget(EdyOd);
    granice->addWidget(new QLabel(QStringLiteral("do:"), this));
    EdyDo = Edycja(this, "EdyDo", QStringLiteral("0,00"));
    granice->addWidget(EdyDo);
    uklad->addLayout(granice);
    uklad->addWidget(RodzajeWyplat(this, QStringLiteral(" Dochód "),
                                   {QStringLiteral("Tylko z wynagrodzeń"),
                                    QStringLiteral("Tylko z umów zleceń, o dzieło i innych wypłat"),
                                    QStringLiteral("Razem:  z wynagrodzeń, umów i innych wypłat")},
                                   rbWynagr, rbInne, rbRazem));
    rbWynagr->setChecked(true);
    // Unticked by default; its state becomes psRyczaltTak.
    cbRyczalty = Przelacznik(this, uklad, "cbRyczalty", QStringLiteral("Sumuj także wypłaty opodatkowane ryczałtowo"));
    cbDataZatr = DataZatrudnienia(this, uklad);
    Przyciski(uklad);
    // The range must grow: the dialog stays open otherwise.
    for (QPushButton* b : {BtnWyswietl, BtnDrukuj}) {
        // Removes this button's connections to the dialog and reconnects it, so accept() runs only
        // after ZakresDobry passes. Both buttons set FnaEkran the same way as the shared helper.
        b->disconnect(this);
        const bool ekran = b == BtnWyswietl;
        connect(b, &QPushButton::clicked, this, [this, ekran] {
            if (!ZakresDobry())
                return;
            FnaEkran = ekran;
            accept();
        });
    }
    // activated fires only on the clerk's choice, not on the clear() and addItem() calls in
    // DRUKUJ_WYKAZ_DOCHODOW.
    connect(cbPrzedzial, &QComboBox::activated, this, [this](int k) { WybranoPrzedzial(k); });
    Fczekaj = new TDlgCzekaj(wlasciciel);
}

TzesWykazDoch::~TzesWykazDoch() { delete Fczekaj; }

void TzesWykazDoch::WybranoPrzedzial(int k)
{
    QString msg;
    // The combo index is the bracket number because entry 0 is the placeholder. Index 0 and an
    // invalid bracket setup both fill the fields with zero amounts, and the return value is not
    // checked.
    GraniceProgu(FMP->ParametryObliczen(), Frok, k, Fmin, Fmax, msg);
    EdyOd->setText(ZloNaStr(Fmin, 0, true, true));
    EdyDo->setText(ZloNaStr(Fmax, 0, true, true));
}

bool TzesWykazDoch::ZakresDobry()
{
    Fmin = StrNaFlo(EdyOd->text());
    Fmax = StrNaFlo(EdyDo->text());
    // Equal bounds are rejected too; the values read stay in Fmin and Fmax for the listing's
    // filter and heading.
    if (Fmin < Fmax)
        return true;
    KomunikatOkna(this, QStringLiteral("!Kwota \"do\" musi być większa od kwoty \"od\""));
    return false;
}

void TzesWykazDoch::DRUKUJ_WYKAZ_DOCHODOW(const TparamPlace& Param, QString& Tytul, bool& NaEkran)
{
    Przyjmij(Param);
    // The bracket year is the set's last year, but never later than the current year.
    Frok = std::min(FparPla.Xstatus.RokKoncZes, ProcesProgramu().DzisRok);
    // The combo is rebuilt on every call. With an invalid bracket setup it keeps only the
    // placeholder and is disabled, leaving only typed bounds.
    cbPrzedzial->clear();
    cbPrzedzial->addItem(QStringLiteral("Nie wybrano"));
    QString msg;
    if (ProgiPodatkuOk(FMP->ParametryObliczen(), Frok, msg)) {
        for (int k = 1; k <= IleProgowPodatku(FMP->ParametryObliczen(), Frok); ++k)
            cbPrzedzial->addItem(QStringLiteral("Przedział ") + QString::number(k));
    } else {
        Komunikat(msg);
        cbPrzedzial->setEnabled(false);
    }
    EdyTytul->setText(Tytul);
    Zapytaj(NaEkran);
    Tytul = EdyTytul->text().trimmed();
    WymagajKomunikat(!FMP->Place->Pusty(), QStringLiteral("!Nie znaleziono wypłat !"));

    TparSumo opcje;
    opcje.psNrSekcPlac = Sekcja(rbWynagr, rbInne);
    opcje.psRyczaltTak = cbRyczalty->isChecked();
    opcje.psTstDatList = cbDataZatr->isChecked();
    const std::vector<TrekordPlac> osoby =
        SumujWgOsob(opcje, Fczekaj, FparPla.Xstatus.NazTabeli + QStringLiteral("  -  Analiza dochodów osób"));

    // Landscape fits the eight columns below.
    Zacznij(Tytul, true);
    FED->UstawLinieGray(false);
    Naglowek(Tytul, true);
    Naglowek(QStringLiteral("Wykaz dochodów z miesięcy:  od: %1   do: %2")
                 .arg(DataZes(FparPla.Xstatus.DataPoczZes), DataZes(FparPla.Xstatus.DataKoncZes)),
             true);
    Naglowek(opcje.psNrSekcPlac == se_Wynagrodzen
                 ? QStringLiteral("Obejmuje tylko dochody z wynagrodzeń pracowników w granicach:")
             : opcje.psNrSekcPlac == se_InneWyplaty
                 ? QStringLiteral("Obejmuje tylko dochody z umów zleceń o dzieło i innych wypłat w granicach:")
                 : QStringLiteral("Obejmuje dochody z wynagrodzeń, umów i innych wypłat w granicach:"),
             false);
    Naglowek(QStringLiteral("od kwoty:  %1 zł   do kwoty:  %2 zł").arg(Kwota(Fmin), Kwota(Fmax)), true);
    Naglowek(QStringLiteral("\"Przychód\" – oznacza przychód do opodatkowania przed odjęciem kosztów"), false);
    const std::vector<int> kolumny{650, 280, 280, 280, 280, 280, 280, 280};
    const auto komorki = [](const QString& nazwa, const TrekordPlac& r) {
        return QStringList{nazwa,         Kwota(r.Przychod),   Kwota(r.WarUzysk),   Kwota(r.Dochod),
                           Kwota(r.WarPodatku), Kwota(r.Odliczenia), Kwota(r.WartoscKCh), Kwota(r.DoUrzedu)};
    };
    TrekordPlac razem;
    razem.Czysc();
    bool jest = false;
    for (const TrekordPlac& s : osoby) {
        // Both bounds are inclusive, so a Dochod equal to Fmin or Fmax is listed.
        if (s.Dochod < Fmin || s.Dochod > Fmax)
            continue;
        if (!jest) {
            FED->ttDaszek(10, kolumny, false, false, QString(), 1);
            // The ';'-separated caption splits into eight cells, one per column.
            Wiersz(10, kolumny,
                   QStringLiteral("Nazwisko  i  imię;Przychód;Koszt.Uzysk;Dochód;Podatek;Odliczenia;Kwota do NFZ;"
                                  "Urz.Skarbowy")
                       .split(u';'),
                   false);
            FED->ttStopka(10, kolumny, QString(), false);
            jest = true;
        }
        Wiersz(10, kolumny, komorki(Nazwisko(s), s), false);
        razem.DosumujRekord(s, false);
    }
    if (jest) {
        FED->ttStopka(10, kolumny, QString(), false);
        Wiersz(10, kolumny, komorki(QStringLiteral("RAZEM "), razem), true);
    } else {
        Naglowek(kBrakOsob, false);
    }
    Koniec();
}

// ---------------------------------------------------------------- 50 % costs and exempt income

TzesWykazLimitu::TzesWykazLimitu(QWidget* wlasciciel, Trodzaj rodzaj, double limit)
    : TzesWykazBaza(wlasciciel,
                    rodzaj == Koszty50 ? QStringLiteral("TZesWykaz50") : QStringLiteral("TZesWykazZWolnienUlg"),
                    rodzaj == Koszty50 ? QStringLiteral("Informacja o poziomie kosztów uzyskania 50%")
                                       : QStringLiteral("Sumy zwolnień z podatku i ulg"),
                    rodzaj == Koszty50 ? 6652 : 6653),
      Frodzaj(rodzaj), Flimit(limit)
{
    auto* uklad = new QVBoxLayout(this);
    // The two kinds differ only in their notes; both get the same display and print buttons.
    if (rodzaj == Koszty50) {
        Notka(this, uklad,
              QStringLiteral("Podobna funkcja listy płac, informuje o 50% kosztach osoby, której sporządzamy "
                             "wypłatę i uwzględnia tę wypłatę."));
        Notka(this, uklad,
              QStringLiteral("Informacja o sumie kosztów uzyskania 50%  dotyczy wszystkich osób, które posiadają "
                             "takie koszty.\n        Aby informacja dotyczyła całości kosztów,  kartoteka musi "
                             "obejmować listy od styczniowych do najnowszych."));
    } else {
        auto* l = Notka(this, uklad,
                        QStringLiteral("Limit dla roku kartoteki wynosi:   %1  zł.").arg(ZloNaStr(limit)));
        l->setObjectName(QStringLiteral("LabLimit"));
        Notka(this, uklad,
              QStringLiteral("Podobna funkcja listy płac,  pokazuje przychody zwolnione\nw  rozbiciu na tytuły "
                             "zwolnienia  i  wlicza aktualną wypłatę. "));
        Notka(this, uklad,
              QStringLiteral("Przychody zwolnione to pola zaznaczone na zakładce \"Ogólne\" listy płac. Aby "
                             "informacja była pełna, kartoteka musi obejmować listy od styczniowych do "
                             "najnowszych."));
    }
    Przyciski(uklad);
}

void TzesWykazLimitu::Wydrukuj(const TparamPlace& Param, int rok, bool& NaEkran)
{
    Przyjmij(Param);
    Zapytaj(NaEkran);
    // The wait window comes from the parameters and may be null, so each use is checked. Summing
    // gets nullptr and cannot be cancelled.
    auto* czekaj = qobject_cast<TDlgCzekaj*>(FparPla.FmaCzekaj);
    TparSumo opcje;
    opcje.psNrSekcPlac = se_RazemWyplat;
    opcje.psRyczaltTak = true;
    // The member test selects the persons, and Sumuj keeps only records with ZNALEZIONO set.
    opcje.psFunTstUser = Frodzaj == Koszty50 ? &TFunkcjePlacowe::UserTest_Uzysk50proc
                                             : &TFunkcjePlacowe::UserTest_WypZwolnUlg;
    // Set on the copy before Sumuj, which passes FparPla to TFunkcjePlacowe.
    FparPla.Forma = this;
    {
        if (czekaj)
            czekaj->StartAnimacji(TDlgCzekaj::KomunikatDomyslny(), false);
        auto koniec = qScopeGuard([czekaj] {
            if (czekaj)
                czekaj->hide();
        });
        // The copy stands in person order already: walked from its first payout as it is.
        FMP->Place->Pierwszy();
        aRek = Sumuj(opcje, nullptr, true);
    }

    // Both kinds print the table head even when no person was found, then a message below it.
    const bool koszty = Frodzaj == Koszty50;
    Zacznij(koszty ? QStringLiteral("Koszty uzyskania 50%") : QStringLiteral("Przychód zwolniony"), false);
    if (koszty) {
        Naglowek(QStringLiteral("Wykaz osób z kosztami uzyskania 50% w roku: ") + QString::number(rok), true);
        Naglowek(QStringLiteral("Limit takich kosztów = ") + ZloNaStr(Flimit), false);
        Naglowek(QStringLiteral("\"Przychód\" jest przychodem po odjęciu ubezpieczeń społecznych."), false);
        Naglowek(QStringLiteral("Kolumna  \"Pozostało\"  tabelki zawiera różnicę:   Limit - koszty 50%"), false);
        const std::vector<int> kolumny{700, 350, 350, 350};
        FED->ttDaszek(100, kolumny, false, false, QString(), 1);
        Wiersz(100, kolumny,
               QStringLiteral("Nazwisko  i  imię    ;Przychód  ;Koszty 50%  ;Pozostało  ").split(u';'), false);
        FED->ttStopka(100, kolumny, QString(), false);
        for (const TrekordPlac& s : aRek)
            Wiersz(100, kolumny,
                   {Nazwisko(s), Kwota(s.Przychod), Kwota(s.WarUzysk), Kwota(PozostaloKosztow50(s, Flimit))}, false);
        if (aRek.empty()) {
            FED->WierszPusty(1);
            Naglowek(QStringLiteral("Nie znaleziono osób z kosztami uzyskania 50%"), true);
        }
    } else {
        Naglowek(QStringLiteral("Wykaz osób z przychodem zwolnionym w roku: ") + QString::number(rok), true);
        FED->WierszPusty(1);
        Naglowek(QStringLiteral("Przychód zwolniony jest sumą ze wszystkich możliwych tytułów zwolnień."), false);
        Naglowek(QStringLiteral("Limit przychodu zwolnionego = ") + ZloNaStr(Flimit), false);
        const std::vector<int> kolumny{950, 300, 300, 300};
        FED->ttDaszek(10, kolumny, false, false, QString(), 1);
        Wiersz(10, kolumny,
               QStringLiteral("                     ;Prz. zwolniony ;Prz. zwolniony ;Prz. zwolniony ").split(u';'),
               false);
        Wiersz(10, kolumny,
               QStringLiteral("Nazwisko  i  imię    ;wykorzystano ;pozostało ;ponad limit ").split(u';'), false);
        FED->ttStopka(10, kolumny, QString(), false);
        for (const TrekordPlac& s : aRek) {
            // ZwolnieniaOsoby splits each person's exempt income at the limit into the three
            // columns.
            const TzwolnieniaOsoby z = ZwolnieniaOsoby(s, Flimit);
            Wiersz(10, kolumny, {Nazwisko(s), Kwota(z.wykorzystano), Kwota(z.pozostalo), Kwota(z.ponadLimit)},
                   false);
        }
        if (aRek.empty()) {
            FED->WierszPusty(1);
            Naglowek(QStringLiteral("Nie znaleziono osób spełniających warunki"), true);
        }
    }
    Koniec();
}

namespace {

void StartWykazLimitu(QWidget* wlasciciel, const TparamPlace& Param, bool& NaEkran, TzesWykazLimitu::Trodzaj rodzaj)
{
    // The module and the limit are checked before the dialog is built, so an unknown limit ends
    // with a message and Przerwij and no dialog appears.
    auto* MP = dynamic_cast<TModulPlace*>(Param.MP);
    WymagajKomunikat(MP != nullptr, QStringLiteral("XBrak danych wypłat dla wykazu"));
    const int rok = Param.Xstatus.RokKoncZes;
    QString msg;
    const double limit = rodzaj == TzesWykazLimitu::Koszty50 ? LimitProguRoku(MP->ParametryObliczen(), rok, msg)
                                                             : LimitUlgiMlodych(rok, msg);
    // A zero or negative limit counts as unknown. The lookup's message is shown when it has text,
    // else a message naming the year.
    if (limit <= 0) {
        Komunikat(msg.isEmpty() ? QStringLiteral("!Nie można określić limitu dla roku ") + QString::number(rok) : msg);
        Przerwij();
    }
    // The dialog lives on the stack for this call only.
    TzesWykazLimitu d(wlasciciel, rodzaj, limit);
    d.Wydrukuj(Param, rok, NaEkran);
}

} // namespace

void StartWykaz50(QWidget* wlasciciel, const TparamPlace& Param, bool& NaEkran)
{
    StartWykazLimitu(wlasciciel, Param, NaEkran, TzesWykazLimitu::Koszty50);
}

void StartWykazUlg(QWidget* wlasciciel, const TparamPlace& Param, bool& NaEkran)
{
    StartWykazLimitu(wlasciciel, Param, NaEkran, TzesWykazLimitu::Zwolnienia);
}
