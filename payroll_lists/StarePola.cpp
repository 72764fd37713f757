/*
 * Builds and shows a read-only window with the values that old-format payments keep but the list
 * window no longer shows. WierszeStarychPol turns a format number and a TstarePP into rows: a
 * section heading, then labelled values. TFormaStarePola::Wypelnij keeps those rows in aTabela and
 * writes them into a two-column grid. TekstSchowka rebuilds the clipboard text from the same rows.
 * PokazStarePola opens the window modally over a board, and InfoStareFormatyXnaKlik supplies the
 * list's current payment.
 */
#include "payroll_lists/StarePola.h"

#include "database/ModulPlace.h"
#include "domain/TypyPlacy.h"
#include "framework/core/FormatyPL.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/Straznik.h"
#include "payroll_lists/LISforma.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Flags read as TAK or NIE, the same way in the grid and in the copied text.
QString TakNie(bool b) { return b ? QStringLiteral("TAK") : QStringLiteral("NIE"); }
QString Kwota(double x) { return ZloNaStr(x, 0, true, true); }

} // namespace

// Each format's first row is its heading, with an empty value. Any format other than FormatWypZero
// and FormatWypJeden gives no rows, so the window then shows an empty grid.
std::vector<TwierszStarych> WierszeStarychPol(int format, const TstarePP& p)
{
    if (format == FormatWypZero)
        return {{true, QStringLiteral("Format \"0\" (do 12.2021)"), {}},
                {false, QStringLiteral("Nie odejmuj NFZ od podatku"), TakNie(p.BezRefundNFZ)},
                {false, QStringLiteral("kwota na NFZ odliczona z podatku"), Kwota(p.KchZpodatku)}};
    if (format == FormatWypJeden)
        return {{true, QStringLiteral("Format \"1\"  (01.2022 - 06.2022)"), {}},
                {false, QStringLiteral("Możliwe zastosowanie ulgi \"KŚ\""), TakNie(p.ToUlgDlaKS)},
                {false, QStringLiteral("Przychód do ulgi \"KŚ\""), Kwota(p.RealnyPrzUKS)},
                {false, QStringLiteral("Ulga dla \"KŚ\""), Kwota(p.UlgaDlaKS)},
                {false, QStringLiteral("Chcę zmienić parametry ulgi \"KŚ\""), TakNie(p.WpisUksTAK)},
                {false, QStringLiteral("Różnica zaliczek"), Kwota(p.RoznZalPL2)}};
    return {};
}

TFormaStarePola::TFormaStarePola(QWidget* wlasciciel) : QDialog(wlasciciel)
{
    setObjectName(QStringLiteral("TFormaStarePola"));
    setWindowTitle(QStringLiteral("Niewyświetlane stare pola"));
    auto* uklad = new QVBoxLayout(this);
    InfoTytul = new QLabel(this);
    InfoTytul->setObjectName(QStringLiteral("InfoTytul1"));
    uklad->addWidget(InfoTytul);
    uklad->addWidget(new QLabel(QStringLiteral("Dane można też pojedynczo kopiować do schowka"), this));
    Grid = new TjustGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->UstawWymiary(2, 2, 0, 1);
    Grid->setXkolTytuly(QStringLiteral("Opis;Wartość"));
    Grid->setXkolSzerok(QStringLiteral("290;95"));
    Grid->setXkolReOnly(QStringLiteral("11"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    uklad->addWidget(Grid, 1);
    auto* przyciski = new QHBoxLayout;
    BtnSchowek = new QPushButton(QStringLiteral("Kopiuj całość do schowka"), this);
    BtnSchowek->setObjectName(QStringLiteral("BtnSchowek"));
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BtnZamknij->setObjectName(QStringLiteral("BtnZamknij"));
    przyciski->addWidget(BtnSchowek);
    przyciski->addStretch(1);
    przyciski->addWidget(BtnZamknij);
    uklad->addLayout(przyciski);
    PolaczStrzezone(BtnSchowek, &QPushButton::clicked, this,
                    [this] { QApplication::clipboard()->setText(TekstSchowka()); });
    connect(BtnZamknij, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 300);
}

void TFormaStarePola::Wypelnij(int format, const TstarePP& pola, const QString& tytul)
{
    Fpola = pola;
    Fformat = format;
    InfoTytul->setText(tytul);
    aTabela = WierszeStarychPol(format, pola);
    // Cells are written from y = 1, below the titles row. The grid always keeps at least one body
    // row. Format 1's six rows give 7 rows, and a format with no rows gives 2.
    Grid->UstawWymiary(2, std::max<int>(static_cast<int>(aTabela.size()), 1) + 1, 0, 1);
    Grid->setXkolTytuly(Grid->XkolTytuly());
    for (size_t i = 0; i < aTabela.size(); ++i) {
        const int y = static_cast<int>(i) + 1;
        const TwierszStarych& w = aTabela[i];
        // Headings are padded with 20 spaces and get an empty value cell.
        Grid->setCells(0, y, w.sekc ? w.opis + QString(20, u' ') : w.opis);
        Grid->setCells(1, y, w.sekc ? QString() : w.wart);
    }
}

QString TFormaStarePola::TekstSchowka() const
{
    const QString crlf = QStringLiteral("\r\n");
    QString t = InfoTytul->text() + crlf;
    for (const TwierszStarych& w : aTabela)
        t += w.sekc ? QString(QString(10, u' ') + w.opis + crlf) : QString(w.opis + QStringLiteral(" = ") + w.wart + crlf);
    return t + crlf;
}

void PokazStarePola(QWidget* plansza, int format, const TstarePP& pola, const Tgodnosc& G, const QString& tytul)
{
    TFormaStarePola okno(plansza);
    // The window title is the given title, then "  -  ", then the surname and the first name.
    okno.Wypelnij(format, pola, tytul + QStringLiteral("  -  ") + G.nazwisko + QLatin1Char(' ') + G.imie);
    // With no board, the window keeps Qt's own placement.
    if (plansza) {
        const QRect p = plansza->geometry();
        // Centring worked through: a board 800 wide at left 100 and the 420-wide window give x =
        // 100 + (800 - 420) / 2 = 290.
        okno.move(p.left() + (p.width() - okno.width()) / 2, p.top() + (p.height() - okno.height()) / 2);
    }
    okno.exec();
}

void InfoStareFormatyXnaKlik(TLISforma& P)
{
    // Nothing opens when the payments are not active, when they are empty, or when the current
    // payment uses the new format.
    if (!P.MP->Place->Aktywny() || P.MP->Place->Pusty() || P.ToFormatNowy())
        return;
    // The full record supplies the format, the old fields, the person's name and the list name
    // that the title uses.
    const TrekordPlac R = P.MP->RplacyKompletny();
    PokazStarePola(&P, R.NformatWyp, R.RstarePP, R.Godnosc, R.NazwaListy);
}
