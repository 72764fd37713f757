/*
 * Builds the two-page PIT-8C edit dialog from the same page helpers as PIT-11 and recomputes its
 * totals. Pokaz fills the controls and clears ZmianaKwoty, which any typing in the income and cost
 * boxes sets again. PrzeliczPoZmianie writes the sums into the total boxes. Zatwierdz checks every
 * amount, offers the recompute after an unrecomputed change and ends with Zapisz; EdytujPit8C then
 * copies the controls back into the data.
 */
#include "declarations/ZesPit8Cedy.h"

#include "database/OpisDokumentu.h"
#include "declarations/DanePit.h"
#include "declarations/PolaFormyPit.h"
#include "declarations/ZesPit11edy.h"
#include "dialogs/Kalkulator.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Five pairs: income in the odd box, its costs in the next one.
constexpr int PierwszyPrzychod = 23, OstatniKoszt = 32;
// Box 33 sums the incomes and 34 the costs; 35 gets the excess of income and 36 the excess of
// costs, with the other staying 0.
constexpr int RazemPrzychod = 33, RazemKoszty = 34, Dochod = 35, Strata = 36;

const QString TekstPrzeliczycZesPit8Cedy =
    QStringLiteral("Po dokonanej zmianie kwoty nie przeliczono wartości|                  Czy przeliczyć ?");

} // namespace

TZesPit8Cedy::TZesPit8Cedy(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("ZesPit8Cedy"));
    auto* uklad = new QVBoxLayout(this);
    Strony = new QTabWidget(this);
    Strony->addTab(StronaEdycjiPit(TstronaPit::sPit8c_1, Strony), QStringLiteral("Strona 1"));
    Strony->addTab(StronaEdycjiPit(TstronaPit::sPit8c_2, Strony), QStringLiteral("Strona 2"));
    uklad->addWidget(Strony, 1);

    auto* przyciski = new QHBoxLayout;
    BtnPrzelicz = new QPushButton(QStringLiteral("Przelicz po zmianie"), this);
    BtnKalkulator = new QPushButton(QStringLiteral("Kalkulator"), this);
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnNieZapisuj = new QPushButton(QStringLiteral("Nie zapisuj"), this);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BtnOK->setDefault(true);
    przyciski->addWidget(BtnPrzelicz);
    przyciski->addWidget(BtnKalkulator);
    przyciski->addStretch();
    for (QPushButton* b : {BtnOK, BtnNieZapisuj, BtnAnuluj})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);

    // A box number absent from the pages gives no control and is skipped. The total boxes are not
    // watched, so writing them does not set the flag.
    for (int r = PierwszyPrzychod; r <= OstatniKoszt; ++r)
        if (TokienkoZloty* z = Kwota(r))
            connect(z, &QLineEdit::textChanged, this, [this] { ZmianaKwoty = true; });
    PolaczStrzezone(BtnPrzelicz, &QPushButton::clicked, this, [this] { PrzeliczPoZmianie(); });
    PolaczStrzezone(BtnKalkulator, &QPushButton::clicked, this, [] { PokazKalkulatorOdNowa(-1, -1); });
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    PolaczStrzezone(BtnNieZapisuj, &QPushButton::clicked, this, [this] { done(NieZapisuj); });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    UstawWygladFormy(this);

    RozmiarEdycjiPit(this);
}

void TZesPit8Cedy::Pokaz(TdanePit& dane, const QString& tytul)
{
    setWindowTitle(tytul);
    PolaFormyPit(PolaPokaz, this, dane);
    // Filling the controls fires textChanged, so the flag can only be cleared after it.
    ZmianaKwoty = false;
}

TokienkoZloty* TZesPit8Cedy::Kwota(int rubryka) const { return KwotaPit(this, rubryka); }

double TZesPit8Cedy::Wartosc(int rubryka) const
{
    const TokienkoZloty* z = Kwota(rubryka);
    return z ? z->XWartosc() : 0;
}

void TZesPit8Cedy::PrzeliczPoZmianie()
{
    Extended przychody = 0, koszty = 0;
    // Steps by two: 23, 25, …, 31 are incomes and 24, 26, …, 32 their costs.
    for (int r = PierwszyPrzychod; r <= OstatniKoszt; r += 2) {
        przychody += Wartosc(r);
        koszty += Wartosc(r + 1);
    }
    // The sums are rounded to two places before comparing; incomes of 1000 and costs of 1200 give
    // 35 = 0 and 36 = 200.
    const double p = double(ZaokraglijDo2(przychody)), k = double(ZaokraglijDo2(koszty));
    const auto wpisz = [this](int r, double v) {
        if (TokienkoZloty* z = Kwota(r))
            z->setXWartosc(v);
    };
    wpisz(RazemPrzychod, p);
    wpisz(RazemKoszty, k);
    wpisz(Dochod, p > k ? double(ZaokraglijDo2(Extended(p) - k)) : 0.0);
    wpisz(Strata, k > p ? double(ZaokraglijDo2(Extended(k) - p)) : 0.0);
    ZmianaKwoty = false;
}

void TZesPit8Cedy::Zatwierdz()
{
    // Empty boxes pass. The first box whose text fails TestPolaOK is shown on its tab, focused and
    // named in the message, and nothing is saved.
    for (TokienkoZloty* z : findChildren<TokienkoZloty*>()) {
        if (z->text().trimmed().isEmpty() || z->TestPolaOK())
            continue;
        for (QWidget* w = z->parentWidget(); w; w = w->parentWidget())
            if (Strony->indexOf(w) >= 0)
                Strony->setCurrentWidget(w);
        z->setFocus();
        KomunikatOkna(this, QStringLiteral("!Niepoprawna kwota w poz. ") + z->objectName().mid(12));
        return;
    }
    // Yes recomputes first and No keeps the totals as typed; both save.
    if (ZmianaKwoty && PytanieTakNieOkna(this, TekstPrzeliczycZesPit8Cedy, 1))
        PrzeliczPoZmianie();
    done(Zapisz);
}

bool EdytujPit8C(QWidget* wlasciciel, TdanePit& dane, const QString& tytul)
{
    TZesPit8Cedy okno(wlasciciel);
    okno.Pokaz(dane, tytul);
    const int wynik = okno.exec();
    // Only Zapisz copies the controls into dane; "Nie zapisuj" still gives true with dane
    // unchanged, and only Anuluj or closing the window gives false.
    if (wynik == TZesPit8Cedy::Zapisz)
        PolaFormyPit(2, &okno, dane);
    return wynik != QDialog::Rejected;
}
