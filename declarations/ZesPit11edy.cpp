/*
 * Builds editable PIT pages from the form's page descriptions, plus the PIT-11 edit dialog that
 * shows four of them. Each box becomes a check box, an amount box or a line edit, named from its
 * symbol. Amount boxes are found by the name "okienkoZloty" followed by the box number. Pokaz
 * fills the controls from a TdanePit and records what was shown. Typing in an income-row amount or
 * a block F amount sets one of two change flags, which Zatwierdz uses to offer recalculation
 * before closing with Zapisz. EdytujPit11 runs the dialog and writes the controls back only on
 * Zapisz.
 */
#include "declarations/ZesPit11edy.h"

#include "database/OpisDokumentu.h"
#include "declarations/DanePit.h"
#include "declarations/DrukPit.h"
#include "declarations/PolaFormyPit.h"
#include "dialogs/Kalkulator.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/MiejsceOkien.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int IkonaOknaZesPit11edy = 48;
constexpr int StronaPit11 = static_cast<int>(TstronaPit::sPit11_1);

// An income row of the form: its first box, whether it has a cost and an
// exempt column, and its tax box.
struct TwierszDochodu {
    int pierwsza;
    bool koszty, zwolniony;
    int podatek;
};
// The boxes follow pierwsza in order: income, then costs if present, then dochód; the exempt box
// sits just before the tax box. So {29,true,true,33} reads 29 income, 30 costs, 31 dochód, 32
// exempt and 33 tax, while {70,false,false,72} reads 70 income, 71 dochód and 72 tax.
const TwierszDochodu WierszeDochodu[] = {
    {29, true, true, 33},   {36, true, true, 40},   {43, true, true, 47},   {54, true, false, 57},
    {58, true, false, 61},  {62, true, false, 65},  {66, true, false, 69},  {70, false, false, 72},
    {75, false, false, 77}, {78, false, false, 80}, {81, false, false, 83}, {84, false, false, 86},
    {87, false, false, 89}, {90, true, true, 94},
};
// Special income with its own costs.
const int ParySpecjalne[] = {34, 41, 48, 73};
// The four block F amounts whose sum ObliczRazem writes into box 105.
const int KwotyBlokuF[] = {98, 100, 102, 104};
constexpr int RubrykaRazemF = 105;

// These ranges cover the boxes of WierszeDochodu and ParySpecjalne; a change in any of them sets
// ZmianaKwoty1.
bool RubrykaWierszyDochodu(int r) { return (r >= 29 && r <= 49) || (r >= 54 && r <= 94); }
bool RubrykaBlokuF(int r)
{
    for (int f : KwotyBlokuF)
        if (r == f)
            return true;
    return false;
}

// PrzeliczPoZmianie replaces each %S in turn, in the order przychód, koszty, dochód, zwolniony,
// zaliczka.
const QString TekstRazem = QStringLiteral(
    "Razem:|  Przychód = %S|       Koszty = %S|    Dochód = %S|Zwolniony = %S|     Zaliczka = %S|");
const QString TekstPrzeliczyc =
    QStringLiteral("Po dokonanej zmianie kwoty nie przeliczono wartości|                  Czy przeliczyć ?");

// One section of a page: a group with a label and a control per box.
QGroupBox* Sekcja(const TsekcjaOpisu& sekcja, QWidget* rodzic)
{
    auto* grupa = new QGroupBox(sekcja.tytul, rodzic);
    auto* siatka = new QGridLayout(grupa);
    siatka->setColumnStretch(0, 1);
    // The amount width is scaled to the screen; line edits get at least one and a half times that
    // width.
    const int szerKwoty = SkalujWartosc(110, rodzic);
    int w = 0;
    for (const TrubrykaOpisu& r : sekcja.rubryki) {
        auto* l = new QLabel(r.symb + QStringLiteral(". ") + r.etykieta, grupa);
        l->setWordWrap(true);
        siatka->addWidget(l, w, 0);
        // The square stands where the amounts stand, as on the form; its label wraps.
        if (r.rodzaj == TrodzajRubryki::Kwadrat) {
            auto* c = new QCheckBox(grupa);
            c->setObjectName(QStringLiteral("CheckBox") + r.symb);
            l->setBuddy(c);
            siatka->addWidget(c, w++, 1, Qt::AlignRight);
        } else if (r.rodzaj == TrodzajRubryki::Kwota) {
            auto* z = new TokienkoZloty(grupa);
            // The constructor, Kwota and Zatwierdz rely on this name. They read the box number
            // from character 12 onward, which is the prefix's length.
            z->setObjectName(QStringLiteral("okienkoZloty") + r.symb);
            z->setXWprawo(true);
            z->setFixedWidth(szerKwoty);
            l->setBuddy(z);
            siatka->addWidget(z, w++, 1, Qt::AlignRight);
        } else {
            auto* e = new QLineEdit(grupa);
            e->setObjectName(QStringLiteral("Edit") + r.symb);
            e->setMinimumWidth(szerKwoty * 3 / 2);
            l->setBuddy(e);
            siatka->addWidget(e, w++, 1);
        }
    }
    return grupa;
}

} // namespace

QScrollArea* StronaEdycjiPit(TstronaPit s, QWidget* rodzic)
{
    auto* przewijanie = new QScrollArea(rodzic);
    przewijanie->setObjectName(QStringLiteral("Przewijanie") + QString::number(NumerStronyFormyPit(s)));
    przewijanie->setWidgetResizable(true);
    auto* tresc = new QWidget(przewijanie);
    tresc->setObjectName(QStringLiteral("Strona") + QString::number(NumerStronyFormyPit(s)));
    auto* kolumny = new QHBoxLayout(tresc);
    const TopisStronyPit opis = OpisStronyPitu(s);
    if (opis.empty())
        kolumny->addWidget(new QLabel(QStringLiteral("Brak opisu strony formularza."), tresc));
    // Each column keeps its own heights: a tall section does not stretch its neighbour.
    const int naKolumne = (int(opis.size()) + 1) / 2;
    QVBoxLayout* kolumna = nullptr;
    for (int i = 0; i < int(opis.size()); ++i) {
        if (i % naKolumne == 0) {
            if (kolumna)
                kolumna->addStretch();
            kolumna = new QVBoxLayout;
            kolumny->addLayout(kolumna, 1);
        }
        kolumna->addWidget(Sekcja(opis[std::size_t(i)], tresc));
    }
    // The last column's stretch keeps its sections at the top, as the earlier columns' stretches
    // do.
    if (kolumna)
        kolumna->addStretch();
    przewijanie->setWidget(tresc);
    return przewijanie;
}

TZesPit11edy::TZesPit11edy(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("ZesPit11edy"));
    setWindowIcon(Obrazki::IkoApli16().Ikona(IkonaOknaZesPit11edy));
    auto* uklad = new QVBoxLayout(this);
    Strony = new QTabWidget(this);
    // The four PIT-11 pages are consecutive TstronaPit values starting at sPit11_1.
    for (int p = 0; p < 4; ++p) {
        const auto s = static_cast<TstronaPit>(StronaPit11 + p);
        Strony->addTab(StronaEdycjiPit(s, Strony), QStringLiteral("Strona ") + QString::number(p + 1));
    }
    uklad->addWidget(Strony, 1);

    auto* przyciski = new QHBoxLayout;
    BtnPrzelicz = new QPushButton(QStringLiteral("Przelicz po zmianie"), this);
    BtnRazem = new QPushButton(QStringLiteral("Oblicz razem"), this);
    BtnKalkulator = new QPushButton(QStringLiteral("Kalkulator"), this);
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnNieZapisuj = new QPushButton(QStringLiteral("Nie zapisuj"), this);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BtnRazem->setToolTip(QStringLiteral("Blok \"F\":  poz. 105 = 98 + 100 + 102 + 104"));
    BtnOK->setDefault(true);
    for (QPushButton* b : {BtnPrzelicz, BtnRazem, BtnKalkulator})
        przyciski->addWidget(b);
    przyciski->addStretch();
    for (QPushButton* b : {BtnOK, BtnNieZapisuj, BtnAnuluj})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);

    // Connected after the pages exist, because findChildren only finds controls already built.
    // Boxes outside both ranges, 105 included, set no flag, so ObliczRazem writing 105 does not
    // mark a change.
    for (TokienkoZloty* z : findChildren<TokienkoZloty*>()) {
        const int r = z->objectName().mid(12).toInt();
        if (RubrykaWierszyDochodu(r))
            connect(z, &QLineEdit::textChanged, this, [this] { ZmianaKwoty1 = true; });
        else if (RubrykaBlokuF(r))
            connect(z, &QLineEdit::textChanged, this, [this] { ZmianaKwotNiep = true; });
    }
    PolaczStrzezone(BtnPrzelicz, &QPushButton::clicked, this, [this] { PrzeliczPoZmianie(); });
    PolaczStrzezone(BtnRazem, &QPushButton::clicked, this, [this] { ObliczRazem(); });
    PolaczStrzezone(BtnKalkulator, &QPushButton::clicked, this, [] { PokazKalkulatorOdNowa(-1, -1); });
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    PolaczStrzezone(BtnNieZapisuj, &QPushButton::clicked, this, [this] { done(NieZapisuj); });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    UstawWygladFormy(this);

    RozmiarEdycjiPit(this);
    Strony->setCurrentIndex(0);
}

void TZesPit11edy::Pokaz(TdanePit& dane, const QString& tytul)
{
    setWindowTitle(tytul);
    // Filling the controls emits textChanged, so the flags are cleared only afterwards. The
    // snapshot lets Zatwierdz skip amounts the clerk did not change.
    PolaFormyPit(PolaPokaz, this, dane);
    Fpokazane.clear();
    for (const TokienkoZloty* z : findChildren<TokienkoZloty*>())
        Fpokazane.insert(z->objectName(), z->text());
    ZmianaKwoty1 = false;
    ZmianaKwotNiep = false;
}

TokienkoZloty* KwotaPit(const QWidget* okno, int rubryka)
{
    return okno->findChild<TokienkoZloty*>(QStringLiteral("okienkoZloty") + QString::number(rubryka));
}

void RozmiarEdycjiPit(QWidget* okno)
{
    // Never larger, frame included, than the screen nor than the smallest
    // one, 1366 x 768: the buttons below the pages stay in sight.
    const int bok = SkalujWartosc(800, okno);
    // Example: at scale 1 on a 1366 x 768 screen, the width stays 800, while the height becomes at
    // most 768 minus the frame, since that is below 800.
    const QSize r = QSize(1366, 768).shrunkBy(RamkaOkna(okno)).boundedTo(NajwiekszyKlientOkna(okno));
    okno->resize(std::min(bok, r.width()), std::min(bok, r.height()));
}

TokienkoZloty* TZesPit11edy::Kwota(int rubryka) const { return KwotaPit(this, rubryka); }

double TZesPit11edy::Wartosc(int rubryka) const
{
    const TokienkoZloty* z = Kwota(rubryka);
    // A missing box counts as 0, so boxes absent from a page description add nothing.
    return z ? z->XWartosc() : 0;
}

TrazemPit11 TZesPit11edy::Razem() const
{
    // Totals are summed unrounded in Extended and rounded to two decimals only at the end.
    // ParySpecjalne add to income and costs only, e.g. 34 and 35.
    Extended przychod = 0, koszty = 0, dochod = 0, zwolniony = 0, zaliczka = 0;
    for (const TwierszDochodu& w : WierszeDochodu) {
        int r = w.pierwsza;
        przychod += Wartosc(r++);
        if (w.koszty)
            koszty += Wartosc(r++);
        dochod += Wartosc(r);
        if (w.zwolniony)
            zwolniony += Wartosc(w.podatek - 1);
        zaliczka += Wartosc(w.podatek);
    }
    for (int p : ParySpecjalne) {
        przychod += Wartosc(p);
        koszty += Wartosc(p + 1);
    }
    return {double(ZaokraglijDo2(przychod)), double(ZaokraglijDo2(koszty)), double(ZaokraglijDo2(dochod)),
            double(ZaokraglijDo2(zwolniony)), double(ZaokraglijDo2(zaliczka))};
}

void TZesPit11edy::PrzeliczPoZmianie()
{
    // Only shows the totals in a message and writes no box. Clearing ZmianaKwoty1 stops Zatwierdz
    // from asking about the income rows again.
    ZmianaKwoty1 = false;
    const TrazemPit11 r = Razem();
    QString tekst = TekstRazem;
    for (double k : {r.przychod, r.koszty, r.dochod, r.zwolniony, r.zaliczka})
        tekst.replace(tekst.indexOf(QLatin1String("%S")), 2, ZloNaStr(k, 0, true, true));
    KomunikatOkna(this, tekst);
}

void TZesPit11edy::ObliczRazem()
{
    // Example: 98 = 1000.00, 100 = 250.50, 102 = 0 and 104 = 0 give 105 = 1250.50.
    ZmianaKwotNiep = false;
    Extended suma = 0;
    for (int r : KwotyBlokuF)
        suma += Wartosc(r);
    if (TokienkoZloty* z = Kwota(RubrykaRazemF))
        z->setXWartosc(double(ZaokraglijDo2Nieujemne(suma)));
}

void TZesPit11edy::Zatwierdz()
{
    // A changed amount is stored in its own form; a wrong one keeps the dialog open.
    for (TokienkoZloty* z : findChildren<TokienkoZloty*>()) {
        // Empty boxes and boxes still holding the shown text are not validated.
        if (z->text().trimmed().isEmpty() || z->text() == Fpokazane.value(z->objectName()))
            continue;
        if (!z->TestPolaOK()) {
            // The invalid box's tab is found by walking up to the scroll area added as a page, so
            // the clerk sees the box before the message.
            for (QWidget* w = z->parentWidget(); w; w = w->parentWidget())
                if (Strony->indexOf(w) >= 0)
                    Strony->setCurrentWidget(w);
            z->setFocus();
            KomunikatOkna(this, QStringLiteral("!Niepoprawna kwota w poz. ") + z->objectName().mid(12));
            return;
        }
    }
    // Answering no still saves. The answer only decides whether the totals are shown and box 105
    // recalculated first.
    if ((ZmianaKwoty1 || ZmianaKwotNiep) && PytanieTakNieOkna(this, TekstPrzeliczyc, 1)) {
        if (ZmianaKwoty1)
            PrzeliczPoZmianie();
        if (ZmianaKwotNiep)
            ObliczRazem();
    }
    done(Zapisz);
}

// Returns false only for Rejected, which comes from Anuluj, Escape or closing the window.
bool EdytujPit11(QWidget* wlasciciel, TdanePit& dane, const QString& tytul)
{
    TZesPit11edy okno(wlasciciel);
    okno.Pokaz(dane, tytul);
    const int wynik = okno.exec();
    if (wynik == TZesPit11edy::Zapisz)
        PolaFormyPit(2, &okno, dane);
    return wynik != QDialog::Rejected;
}
