/*
 * Implements the modal parameter dialogs that come before the holiday-pay and overtime
 * computations. TZesSredniaPar holds the shared part: the month picker, the number of months
 * averaged, the averaging period derived from them and its check against the pay-list set's range.
 * The derived dialogs add their own controls and store the outcome through Zapamietaj into
 * ParUrlop or ParWnorm. Inicjuj must run before exec, because it adds the OK/Anuluj row, loads the
 * remembered choices and lowers the Fblokada guard that keeps Przelicz off half-filled controls.
 * On OK, Zatwierdz also runs the TZesUrlopSpc dialog and passes its choice to Zapamietaj.
 */
#include "payroll_lists/ZesUrlopPar.h"

#include "database/ModulKadry.h"
#include "dialogs/Kalendarze.h"
#include "domain/OpcjeRaportow.h"
#include "domain/TypyPlacy.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/ZesUrlop.h"
#include "payroll_lists/ZesUrlopEkwi.h"
#include "payroll_lists/ZesWnorm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Shows a month index as a two-digit month, two spaces and the year; month 3 shows as 03 followed
// by the year.
QString MiesiacZesUrlopPar(int RM)
{
    return QStringLiteral("%1  %2").arg(MiesiacZIndeksu(RM), 2, 10, QLatin1Char('0')).arg(RokZIndeksu(RM));
}

// Today's month in the same index form as RM values, used when no month is given.
int BiezacyMiesiac()
{
    const QDate dzis = QDate::currentDate();
    return IndeksMiesiaca(dzis.year(), dzis.month());
}

// The dialog's OK / Anuluj row at the end of its layout; Anuluj rejects.
void PrzyciskiOkAnuluj(QDialog* d, QBoxLayout* uklad, QPushButton*& ok, QPushButton*& anuluj)
{
    // Only Anuluj is wired here; each caller connects OK to its own handler.
    const TprzyciskiOkAnuluj p = DodajPrzyciskiOkAnuluj(uklad, d);
    ok = p.ok;
    anuluj = p.anuluj;
    QObject::connect(anuluj, &QPushButton::clicked, d, &QDialog::reject);
}

} // namespace

// ------------------------------------------------------------------ special leaves

TZesUrlopSpc::TZesUrlopSpc(QWidget* wlasciciel, const QString& osoba) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("ZesUrlopSpc"));
    setWindowTitle(QStringLiteral("Urlopy i inne usprawiedliwione  –  sposób naliczania osobie"));
    UstawTematPomocy(this, 6632);
    auto* uklad = new QVBoxLayout(this);
    auto* nazwa = new QLabel(osoba, this);
    nazwa->setStyleSheet(QStringLiteral("font-weight: bold;"));
    uklad->addWidget(nazwa);
    auto* opis = new QLabel(
        QStringLiteral("Zaznaczone pozycje są rozliczane tak jak urlop wypoczynkowy: wynagrodzenie za ten czas "
                       "zostaje potrącone, a urlop jest opłacany osobnym składnikiem, który sam nie może być "
                       "wliczany do wynagrodzenia urlopowego. Okresy te należy wpisać do rejestru czasu pracy."),
        this);
    opis->setWordWrap(true);
    uklad->addWidget(opis);
    // Ticked by default each time; the annual-leave choice is not stored on OK, only the special
    // kinds are.
    ChkUrlopWyp = new QCheckBox(QStringLiteral("Urlop wypoczynkowy  –  powinien być tak rozliczany"), this);
    ChkUrlopWyp->setChecked(true);
    uklad->addWidget(ChkUrlopWyp);
    auto* grupa = new QGroupBox(QStringLiteral("Urlopy specjalne i inne nieobecności usprawiedliwione"), this);
    auto* ug = new QVBoxLayout(grupa);
    const TzbiorPas spc = TnotaPas::ZbiorUrlSpc();
    const TzbiorPas pamietane = UrlopySpcPamietane();
    // One box per kind in the special-leave set, in enum order, ticked when the kind was stored by
    // the last accepted dialog.
    for (int t = 0; t < LiczbaRodzajowPas; ++t) {
        const auto r = static_cast<TrodzajPas>(t);
        if (!spc.Zawiera(r))
            continue;
        auto* c = new QCheckBox(TytulRodzajuPas(r), grupa);
        c->setChecked(pamietane.Zawiera(r));
        ug->addWidget(c);
        ChkSpecjalne.emplace_back(r, c);
    }
    uklad->addWidget(grupa);
    PrzyciskiOkAnuluj(this, uklad, BtnOK, BtnAnuluj);
    UstawWygladFormy(this);
    // Stores the ticked special kinds before accepting, so the next dialog opens with them ticked.
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] {
        TzbiorPas z;
        for (const auto& [r, c] : ChkSpecjalne)
            if (c->isChecked())
                z.Dodaj(r);
        UrlopySpcPamietane() = z;
        accept();
    });
}

TzbiorPas TZesUrlopSpc::Wybrane() const
{
    // Read from the boxes when called; all annual-leave kinds from TnotaPas::ZbiorUrlWyp are added
    // together when their box is ticked.
    TzbiorPas z;
    for (const auto& [r, c] : ChkSpecjalne)
        if (c->isChecked())
            z.Dodaj(r);
    if (ChkUrlopWyp->isChecked())
        for (int t = 0; t < LiczbaRodzajowPas; ++t)
            if (TnotaPas::ZbiorUrlWyp().Zawiera(static_cast<TrodzajPas>(t)))
                z.Dodaj(static_cast<TrodzajPas>(t));
    return z;
}

bool WybierzUrlopySpc(QWidget* wlasciciel, const QString& osoba, TzbiorPas& wynik)
{
    TZesUrlopSpc dlg(wlasciciel, osoba);
    // On Anuluj, wynik is left unchanged.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    wynik = dlg.Wybrane();
    return true;
}

// ------------------------------------------------------------------ common part

TZesSredniaPar::TZesSredniaPar(QWidget* wlasciciel, const QString& tytul, const QString& etykietaMiesiaca,
                               const QString& etykietaStale)
    : QDialog(wlasciciel)
{
    setWindowTitle(tytul);
    Uklad = new QVBoxLayout(this);
    LabelOsoba = new QLabel(this);
    LabelOsoba->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Uklad->addWidget(LabelOsoba);
    auto* okres = new QGridLayout;
    okres->addWidget(new QLabel(etykietaMiesiaca, this), 0, 0);
    LabelMiesiac = new QLabel(this);
    LabelMiesiac->setFrameShape(QFrame::StyledPanel);
    okres->addWidget(LabelMiesiac, 0, 1);
    BtnMiesiac = new QPushButton(QStringLiteral("..."), this);
    BtnMiesiac->setToolTip(QStringLiteral("Wybierz miesiąc"));
    okres->addWidget(BtnMiesiac, 0, 2);
    okres->addWidget(new QLabel(QStringLiteral("Liczba miesięcy do średniej:"), this), 1, 0);
    // Item n-1 stands for n months, 1 to SlotyUrlop; Miesiecy turns the index back into a count.
    CboMiesiecy = new QComboBox(this);
    for (int n = 1; n <= SlotyUrlop; ++n)
        CboMiesiecy->addItem(QStringLiteral("%1").arg(n, 2));
    okres->addWidget(CboMiesiecy, 1, 1);
    Uklad->addLayout(okres);
    ChkStale = new QCheckBox(etykietaStale, this);
    Uklad->addWidget(ChkStale);
    ChkDaty = new QCheckBox(QStringLiteral("Uwzględniaj daty zatrudnienia i zwolnienia"), this);
    Uklad->addWidget(ChkDaty);
    LabelOkres = new QLabel(this);
    LabelOkres->setObjectName(QStringLiteral("LabelOkres"));
    Uklad->addWidget(LabelOkres);

    // The picker starts at the current month, and the month changes only when a choice is
    // confirmed.
    PolaczStrzezone(BtnMiesiac, &QPushButton::clicked, this, [this] {
        int rm = Fmiesiac;
        if (WybierzMiesiacIndeks(this, BtnMiesiac, rm))
            UstawMiesiac(rm);
    });
    // Przelicz is virtual, so a derived dialog's version runs here.
    PolaczStrzezone(CboMiesiecy, &QComboBox::currentIndexChanged, this, [this](int) { Przelicz(); });
}

void TZesSredniaPar::Inicjuj(const TrekordKadr& kadry, const TparamPlace& param, int miesiac, int dlugSred, bool stale)
{
    // Added here, not in the constructor, so the button row ends up below the controls that
    // derived constructors insert into Uklad.
    PrzyciskiOkAnuluj(this, Uklad, BtnOK, BtnAnuluj);
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    UstawWygladFormy(this);
    Fosoba = kadry.Godnosc;
    RMpoczZes = param.Xstatus.RMpoczZes;
    RMkoncZes = param.Xstatus.RMkoncZes;
    LabelOsoba->setText(kadry.Godnosc.Rozwin(false, QStringLiteral(" ")));
    // Raised so that setting the combo and boxes does not run Przelicz before Fmiesiac is known;
    // UstawMiesiac then runs it once with everything set.
    Fblokada = true;
    // A count outside 1 to SlotyUrlop falls back to index 3, that is 4 months.
    CboMiesiecy->setCurrentIndex((dlugSred < 1 || dlugSred > SlotyUrlop ? 3 : dlugSred) - 1);
    ChkStale->setChecked(stale);
    // Zatwierdz writes the employment-dates choice back through this pointer, so the options
    // reached from param must outlive the dialog.
    Fopcje = &param.OpcjeRaportow();
    ChkDaty->setChecked(Fopcje->UwzgledniajDatyZatr);
    Fblokada = false;
    UstawMiesiac(miesiac != 0 ? miesiac : BiezacyMiesiac());
}

void TZesSredniaPar::UstawMiesiac(int RM)
{
    Fmiesiac = RM;
    LabelMiesiac->setText(MiesiacZesUrlopPar(RM));
    Przelicz();
}

int TZesSredniaPar::Miesiecy() const { return CboMiesiecy->currentIndex() + 1; }

void TZesSredniaPar::Przelicz()
{
    if (Fblokada)
        return;
    // The averaged months come just before Fmiesiac: with Fmiesiac m and 3 months the period is
    // m-3 to m-1.
    PoczSred = Fmiesiac - Miesiecy();
    KoncSred = Fmiesiac - 1;
    // The start comes from PierwszyMiesiac, so for the yearly equivalent the 12-month start is
    // shown.
    LabelOkres->setText(QStringLiteral("Średnia z okresu:  %1   -   %2").arg(MiesiacZesUrlopPar(PierwszyMiesiac()), MiesiacZesUrlopPar(KoncSred)));
}

void TZesSredniaPar::Zatwierdz()
{
    Przelicz();
    const int pierwszy = PierwszyMiesiac();
    // Both ends of the needed period must lie in the set's range; otherwise the user may still go
    // on, and Anuluj in the question returns with the dialog left open.
    const auto wZestawie = [this](int rm) { return rm >= RMpoczZes && rm <= RMkoncZes; };
    if ((!wZestawie(pierwszy) || !wZestawie(KoncSred))
        && !PytanieOkAnulujOkna(this,
                                QStringLiteral("!Okres, z którego należy policzyć średnią |wykracza poza okres "
                                               "zestawienia list płac.||okres  do średniej:  %1   -   %2  |okres "
                                               "zestawienia:  %3   -   %4  ||          Czy mimo to kontynuować ?       ")
                                    .arg(MiesiacZesUrlopPar(pierwszy), MiesiacZesUrlopPar(KoncSred), MiesiacZesUrlopPar(RMpoczZes), MiesiacZesUrlopPar(RMkoncZes)),
                                1))
        return;
    TzbiorPas urloOdejm;
    // Cancelling the special-leave choice cancels the whole dialog, and nothing is stored.
    if (!WybierzUrlopySpc(this, LabelOsoba->text(), urloOdejm)) {
        reject();
        return;
    }
    // Stored before accept, so the parameters are in place by the time exec returns Accepted.
    Zapamietaj(urloOdejm);
    Fopcje->UwzgledniajDatyZatr = ChkDaty->isChecked();
    accept();
}

// ------------------------------------------------------------------ holiday pay

TZesUrlopPar::TZesUrlopPar(QWidget* wlasciciel)
    : TZesSredniaPar(wlasciciel, QStringLiteral("Wynagrodzenie lub ekwiwalent za urlop wypoczynk."),
                     QStringLiteral("Urlop w miesiącu:"),
                     QStringLiteral("Traktuj wynagrodzenie jako stałe  -  nie włączaj do średniej"))
{
    setObjectName(QStringLiteral("ZesUrlopPar"));
    UstawTematPomocy(this, 6630);
    auto* rodzaj = new QGroupBox(QStringLiteral(" Rodzaj "), this);
    auto* ur = new QVBoxLayout(rodzaj);
    RbWynagrodzenie = new QRadioButton(QStringLiteral("Wynagrodzenie za urlop"), rodzaj);
    RbEkwiwalent = new QRadioButton(QStringLiteral("Ekwiwalent za urlop"), rodzaj);
    RbWynagrodzenie->setChecked(true);
    ur->addWidget(RbWynagrodzenie);
    ur->addWidget(RbEkwiwalent);
    // Index 1 puts the kind group right after the person's name and above the month row; ChkRoczne
    // follows at index 2.
    Uklad->insertWidget(1, rodzaj);
    ChkRoczne = new QCheckBox(QStringLiteral("Są składniki zmienne wynagr. za okresy dłuższe niż miesiąc"), this);
    Uklad->insertWidget(2, ChkRoczne);
    // A radio button's toggled fires on checking and on unchecking, so this also covers switching
    // back to Wynagrodzenie.
    PolaczStrzezone(RbEkwiwalent, &QRadioButton::toggled, this, [this](bool) { Przelicz(); });
    PolaczStrzezone(ChkRoczne, &QCheckBox::toggled, this, [this](bool) { Przelicz(); });
}

void TZesUrlopPar::Przelicz()
{
    if (Fblokada)
        return;
    // Raised while ChkRoczne changes, so its toggled signal does not reenter; lowered before the
    // base Przelicz, which checks the same flag.
    Fblokada = true;
    ChkRoczne->setEnabled(RbEkwiwalent->isChecked());
    // Longer-period components apply only to the equivalent, so switching to holiday pay also
    // clears the box.
    if (!RbEkwiwalent->isChecked())
        ChkRoczne->setChecked(false);
    // The 12 months before the leave month: with Fmiesiac m, PoczRocz is m-12.
    PoczRocz = Fmiesiac - 12;
    Fblokada = false;
    TZesSredniaPar::Przelicz();
}

int TZesUrlopPar::PierwszyMiesiac() const { return ChkRoczne->isChecked() ? PoczRocz : PoczSred; }

void TZesUrlopPar::Zapamietaj(const TzbiorPas& urloOdejm)
{
    TparUrlop& p = ParUrlop();
    p.Ekwiwalent = RbEkwiwalent->isChecked();
    // Rocznie is stored only together with the equivalent.
    p.Rocznie = p.Ekwiwalent && ChkRoczne->isChecked();
    p.RMurlopu = Fmiesiac;
    p.DlugSred = Miesiecy();
    p.WynagCons = ChkStale->isChecked();
    p.UrloOdejm = urloOdejm;
}

bool ParametryUrlop(QWidget* wlasciciel, const Tgodnosc& osoba, const TparamPlace& param, int rodzajStawki,
                    bool ekwiwalent)
{
    // The check stops at the first open window found, which reports itself.
    if (!BrakOtwartegoUrlopu(wlasciciel) || !BrakOtwartegoEkwiwalentu(wlasciciel))
        return false;
    TrekordKadr kadry;
    param.MK->RSkadryStandard(osoba, kadry);
    WymagajKomunikatOkna(wlasciciel, kadry.ZNALEZIONO, QStringLiteral("XW kadrach nie znaleziono osoby !"));
    // 0 takes the kind from the HR pay type; kind 2 pre-ticks the fixed base-pay box.
    if (rodzajStawki == 0)
        rodzajStawki = RodzajStawkiZeZnaku(kadry.TypWynagrodz);
    TZesUrlopPar dlg(wlasciciel);
    // Set before Inicjuj while Fblokada is still true, so the toggled handler returns at once and
    // the Przelicz from Inicjuj then sets ChkRoczne.
    if (ekwiwalent)
        dlg.RbEkwiwalent->setChecked(true);
    const TparUrlop& p = ParUrlop();
    // Month and count come from the stored ParUrlop, but the fixed box comes from the rate kind,
    // not from the stored WynagCons.
    dlg.Inicjuj(kadry, param, p.RMurlopu, p.DlugSred, rodzajStawki == 2);
    return dlg.exec() == QDialog::Accepted;
}

// ------------------------------------------------------------------ overtime

TZesWnormPar::TZesWnormPar(QWidget* wlasciciel)
    : TZesSredniaPar(wlasciciel, QStringLiteral("Wynagrodzenie \"normalne\" - nadgodziny"),
                     QStringLiteral("Wynagrodzenie będzie użyte dla miesiąca:"),
                     QStringLiteral("Wynagrodz. zasadnicze jest stałe  -  nie włączaj do średniej"))
{
    setObjectName(QStringLiteral("ZesWnormPar"));
    UstawTematPomocy(this, 6640);
}

// The base PierwszyMiesiac applies, so the range check covers only the averaged months.
void TZesWnormPar::Zapamietaj(const TzbiorPas& urloOdejm)
{
    TparWnorm& p = ParWnorm();
    p.RMuzycia = Fmiesiac;
    p.DlugSred = Miesiecy();
    p.WynagCons = ChkStale->isChecked();
    p.UrloOdejm = urloOdejm;
}

bool ParametryWnorm(QWidget* wlasciciel, const Tgodnosc& osoba, const TparamPlace& param)
{
    if (!BrakOtwartegoWnorm(wlasciciel))
        return false;
    TrekordKadr kadry;
    param.MK->RSkadryStandard(osoba, kadry);
    WymagajKomunikatOkna(wlasciciel, kadry.ZNALEZIONO, QStringLiteral("XW kadrach nie znaleziono osoby !"));
    TZesWnormPar dlg(wlasciciel);
    const TparWnorm& p = ParWnorm();
    // Here, unlike the holiday dialog, the fixed box is restored from the stored WynagCons.
    dlg.Inicjuj(kadry, param, p.RMuzycia, p.DlugSred, p.WynagCons);
    return dlg.exec() == QDialog::Accepted;
}
