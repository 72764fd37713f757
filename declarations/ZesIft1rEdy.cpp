/*
 * Shows and edits the IFT-1/1R data of a TdanePit in a modal dialog with two tab pages, which
 * StronaEdycjiPit builds from the form's page descriptions. EdytujIft1r fills the controls from
 * the data with PolaFormyPit, runs the dialog, and calls PolaFormyPit again only when the dialog
 * ends with Zapisz. Unlike the PIT-11 editor, it tracks no changes and offers no totals.
 */
#include "declarations/ZesIft1rEdy.h"

#include "database/OpisDokumentu.h"
#include "declarations/DanePit.h"
#include "declarations/PolaFormyPit.h"
#include "declarations/ZesPit11edy.h"
#include "dialogs/Kalkulator.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

TZesIft1rEdy::TZesIft1rEdy(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("ZesIft1rEdy"));
    setWindowTitle(QStringLiteral(" IFT- 1/1R"));
    auto* uklad = new QVBoxLayout(this);
    Strony = new QTabWidget(this);
    Strony->addTab(StronaEdycjiPit(TstronaPit::sIft1r_1, Strony), QStringLiteral("Strona 1"));
    Strony->addTab(StronaEdycjiPit(TstronaPit::sIft1r_2, Strony), QStringLiteral("Strona 2"));
    uklad->addWidget(Strony, 1);
    auto* przyciski = new QHBoxLayout;
    BtnKalkulator = new QPushButton(QStringLiteral("Kalkulator"), this);
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnNieZapisuj = new QPushButton(QStringLiteral("Nie zapisuj"), this);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BtnOK->setDefault(true);
    przyciski->addWidget(BtnKalkulator);
    przyciski->addStretch();
    for (QPushButton* b : {BtnOK, BtnNieZapisuj, BtnAnuluj})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    PolaczStrzezone(BtnKalkulator, &QPushButton::clicked, this, [] { PokazKalkulatorOdNowa(-1, -1); });
    // OK closes at once with Zapisz. No amount is validated or recalculated here.
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { done(Zapisz); });
    PolaczStrzezone(BtnNieZapisuj, &QPushButton::clicked, this, [this] { done(NieZapisuj); });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    UstawWygladFormy(this);
    RozmiarEdycjiPit(this);
}

bool EdytujIft1r(QWidget* wlasciciel, TdanePit& dane, const QString& tytul)
{
    TZesIft1rEdy okno(wlasciciel);
    okno.setWindowTitle(tytul);
    PolaFormyPit(PolaPokaz, &okno, dane);
    const int wynik = okno.exec();
    if (wynik == TZesIft1rEdy::Zapisz)
        PolaFormyPit(2, &okno, dane);
    // Anuluj, Escape and closing the window all give Rejected, so any of them yields false.
    return wynik != QDialog::Rejected;
}
