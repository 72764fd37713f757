/*
 * Dialog for assigning the lists of a period to months. The grid shows list names in column 0 and
 * editable months in column 1, with row 0 as the header. The radio buttons apply the standard or
 * slipped assignment to Flisty and refill the rows. A typed month goes through WpiszMiesiac, which
 * assigns or unassigns the list and writes back the month that was actually kept. The caller's
 * lists are replaced with d.Listy() only when OK is confirmed; Cancel leaves them as they were.
 */
#include "declarations/ListyDoMies.h"

#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int TematOkna = 6611;
}

TlistyDoMies::TlistyDoMies(QWidget* wlasciciel, const TListyOkresu& listy) : QDialog(wlasciciel), Flisty(listy)
{
    setObjectName(QStringLiteral("listyDoMies"));
    setWindowTitle(QStringLiteral("Przypisanie list do miesięcy"));
    auto* uklad = new QVBoxLayout(this);
    LabelRok = new QLabel(this);
    QFont f = LabelRok->font();
    f.setBold(true);
    LabelRok->setFont(f);
    uklad->addWidget(LabelRok);

    auto* srodek = new QHBoxLayout;
    Grid = new TjustGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->UstawWymiary(2, 2, 0, 1);
    Grid->setXkolRodzaj(QStringLiteral("CI"));
    Grid->setXkolTytuly(QStringLiteral("Nazwa listy płac;miesiąc"));
    Grid->setXkolSzerok(QStringLiteral("200;50"));
    Grid->setXkolSzerZn(QStringLiteral("0;2"));
    Grid->setXkolReOnly(QStringLiteral("10"));
    Grid->setProperty("XkolError", false); // a refused month is shown, not argued about
    Grid->setMinimumWidth(290);
    srodek->addWidget(Grid, 1);

    auto* prawa = new QVBoxLayout;
    auto* grupa = new QGroupBox(this);
    auto* ug = new QVBoxLayout(grupa);
    rbNormal = new QRadioButton(QStringLiteral("Przypisanie standardowe  -  listy przypisywane"), grupa);
    rbNormal->setObjectName(QStringLiteral("rbNormal"));
    ug->addWidget(rbNormal);
    ug->addWidget(new QLabel(QStringLiteral("        zgodnie z datą zawartą w nazwie   L_RRRR_MM"), grupa));
    rbPoslizg = new QRadioButton(QStringLiteral("Przypisanie z poślizgiem  -  listy z poprzednich"), grupa);
    rbPoslizg->setObjectName(QStringLiteral("rbPoslizg"));
    ug->addWidget(rbPoslizg);
    ug->addWidget(new QLabel(QStringLiteral("        miesięcy przypisywane do następnych miesięcy"), grupa));
    prawa->addWidget(grupa);
    auto* opis = new QLabel(QStringLiteral("Przypisz listy płac do miesięcy dla obliczeń podatków.  W tym celu zaznacz "
                                           "jedno z pól.  Możesz też zmieniać przypisania, wpisując w białe pola numer "
                                           "miesiąca. Listy z pustym polem zostaną odrzucone - np. spoza okresu roku."),
                            this);
    opis->setWordWrap(true);
    opis->setFrameShape(QFrame::Panel);
    opis->setFrameShadow(QFrame::Sunken);
    prawa->addWidget(opis);
    prawa->addStretch();
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addWidget(BtnOK);
    przyciski->addWidget(BtnAnuluj);
    prawa->addLayout(przyciski);
    srodek->addLayout(prawa, 1);
    uklad->addLayout(srodek);

    // Only the month column is checked, and only for rows from 1, since row 0 is the header.
    Grid->OnXtestujCelke = [this](int x, int y, const QString& cela, bool& OK) {
        if (x == 1 && y >= 1)
            OK = WpiszMiesiac(y, cela);
    };
    // The check rewrites its cell with the month that was really assigned.
    connect(Grid, &QTableWidget::cellChanged, this, [this](int, int) {
        // WpiszMiesiac sets FwierszPoprawki. After the grid stores the typed text, this handler
        // overwrites it once with the assigned month. The field is reset before writing, and the
        // blocker stops the rewrite from re-entering the handler.
        if (FwierszPoprawki < 0)
            return;
        const int w = FwierszPoprawki;
        FwierszPoprawki = -1;
        const QSignalBlocker b(Grid);
        Grid->setCells(1, w, FtekstPoprawki);
    });
    PolaczStrzezone(rbNormal, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        // Fblokada is set while UstawPrzyciski sets the buttons from code, so those checks do not
        // reassign the lists. Choosing the mode already in force is also ignored.
        if (!zaznaczony || Fblokada || Flisty.Normalnie())
            return;
        Flisty.PrzypiszNormal();
        WypelnijWiersze();
    });
    PolaczStrzezone(rbPoslizg, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (!zaznaczony || Fblokada || Flisty.Poslizg())
            return;
        Flisty.PrzypiszPoslizg();
        WypelnijWiersze();
    });
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] {
        Komunikat(QStringLiteral("Anulowano ustawienia. Przywrócono przypisania|obowiązujące przed otwarciem tej "
                                 "planszy"));
        reject();
    });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { PokazPomoc(TematOkna); });
    Wypelnij();
    UstawWygladFormy(this);
}

// Empty when the list has no valid assignment, which shows it as rejected.
QString TlistyDoMies::TekstMiesiaca(int nr) const
{
    QString nazwa;
    int rok = 0, msc = 0;
    return Flisty.PozycjaOk(nr, nazwa, rok, msc) ? QString::number(msc) : QString();
}

void TlistyDoMies::Wypelnij()
{
    int rokStart = 0, rokStop = 0;
    // The header year and every typed assignment use the end year of the period. The grid keeps at
    // least 2 rows even when there are no lists.
    Flisty.WydajOkres(rokStart, FmscStart, rokStop, FmscStop);
    Frok = rokStop;
    LabelRok->setText(QStringLiteral("Przypisania do miesięcy:   %1 - %2   %3r.")
                          .arg(FmscStart)
                          .arg(FmscStop)
                          .arg(Frok));
    Grid->UstawWymiary(2, std::max(Flisty.LiczbaList() + 1, 2), 0, 1);
    WypelnijWiersze();
    Grid->setCurrentCell(0, 1);
    UstawPrzyciski();
}

void TlistyDoMies::WypelnijWiersze()
{
    const QSignalBlocker b(Grid);
    for (int i = 0; i < Flisty.LiczbaList(); ++i) {
        QString nazwa;
        int rok = 0, msc = 0;
        Flisty.PozycjaOk(i, nazwa, rok, msc);
        Grid->setCells(0, i + 1, nazwa);
        Grid->setCells(1, i + 1, TekstMiesiaca(i));
    }
}

void TlistyDoMies::UstawPrzyciski()
{
    Fblokada = true;
    {
        // Both unchecked for a custom assignment: the group must not force one.
        const QSignalBlocker b1(rbNormal), b2(rbPoslizg);
        rbNormal->setAutoExclusive(false);
        rbPoslizg->setAutoExclusive(false);
        const bool normal = Flisty.Normalnie();
        rbNormal->setChecked(normal);
        rbPoslizg->setChecked(!normal && Flisty.Poslizg());
        rbNormal->setAutoExclusive(true);
        rbPoslizg->setAutoExclusive(true);
    }
    // Pending toggle signals are delivered while Fblokada is still true, so they are ignored.
    QCoreApplication::processEvents();
    Fblokada = false;
}

bool TlistyDoMies::WpiszMiesiac(int wiersz, const QString& tekst)
{
    // Grid row 1 holds list 0. Rows outside the lists are accepted untouched.
    const int nr = wiersz - 1;
    if (nr < 0 || nr >= Flisty.LiczbaList())
        return true;
    const int msc = StrNaInt(tekst.trimmed(), 0);
    // A month is assigned, in year Frok, only within FmscStart..FmscStop. Anything else unassigns
    // the list. For example, with a range of 3-12, typing 2 empties the cell, and because 2 is
    // nonzero, ok is false and the cell turns pink. A value of 0 is taken as an intended rejection
    // and is accepted.
    if (msc >= FmscStart && msc <= FmscStop && msc >= 1)
        Flisty.Przypisz(nr, Frok, msc);
    else
        Flisty.Przypisz(nr, 0, 0);
    QString nazwa;
    int r = 0, m = 0;
    const bool przypisana = Flisty.PozycjaOk(nr, nazwa, r, m);
    const bool ok = msc == 0 || przypisana;
    FwierszPoprawki = wiersz;
    FtekstPoprawki = TekstMiesiaca(nr);
    {
        const QSignalBlocker b(Grid);
        Grid->setCells(1, wiersz, FtekstPoprawki);
        // The item index subtracts the fixed rows, because item() counts from the first non-fixed
        // row while setCells counts from the header.
        if (QTableWidgetItem* k = Grid->item(wiersz - Grid->FixedRows(), 1))
            k->setBackground(ok ? QBrush() : QBrush(QColor(255, 200, 200)));
    }
    UstawPrzyciski();
    return ok;
}

void TlistyDoMies::Zatwierdz()
{
    // The mode shown is computed from the current assignments, so manual edits that match neither
    // mode read as non-standard.
    const QString tryb = Flisty.Normalnie() ? QStringLiteral("STANDARDOWE")
                         : Flisty.Poslizg() ? QStringLiteral("\"Z POŚLIZGIEM\"")
                                            : QStringLiteral("NIETYPOWE");
    if (PytanieOkAnulujOkna(this,
                            QStringLiteral("     Przypisania:  %1|     Liczba odrzuconych list = %2||Nowe przypisania "
                                           "będą obowiązywały|aż do zamknięcia zestawu list lub do|następnego użycia "
                                           "tego okna.")
                                .arg(tryb)
                                .arg(Flisty.Odrzucone()),
                            1))
        accept();
}

// Runs the dialog modally. On acceptance the edited set is written back into listy and true is
// returned.
bool PrzypiszListyDoMiesiecy(QWidget* wlasciciel, TListyOkresu& listy)
{
    TlistyDoMies d(wlasciciel, listy);
    if (d.exec() != QDialog::Accepted)
        return false;
    listy = d.Listy();
    return true;
}
