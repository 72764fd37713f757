/*
 * Lets the user pick a pay component type from a grid, narrowed by four range buttons and searched
 * by typing the start of its symbol. UstawZakres refills the grid from the offered types and
 * clears the typed text. Wpisz and Cofnij change that text, and Szukaj moves the selection to the
 * first matching symbol. Key presses in the grid go through eventFilter, and Enter or a double
 * click accepts. WybierzNowySkladnik then looks the selected symbol up in the catalogue and copies
 * its description into the component.
 */
#include "payroll_lists/NowySkladnik.h"

#include "framework/core/Kolory.h"
#include "framework/core/PorzadekPL.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void PokazOpisTypu(QWidget* forma, TjustGrid* siatka, const TkatalogSkladnikow& katalog, const QString& symbol)
{
    int nr = -1;
    // The symbol is looked up in the catalogue, not in the offered types; when the lookup fails,
    // nothing is shown.
    if (!TopisSkladnika::ExtSymbZnany(katalog, symbol, nr))
        return;
    int k1 = 0, k2 = 0;
    QMargins odstepy;
    QString tytul, komorki;
    katalog.Opisy[static_cast<size_t>(nr)].TekstOpisu(katalog, k1, k2, odstepy, tytul, komorki, 1);
    // The poster is placed 20 scaled pixels below the top of the current row's first cell, or of
    // row 0 when nothing is selected, mapped into the dialog's coordinates.
    const QRect r = siatka->visualRect(siatka->model()->index(std::max(siatka->currentRow(), 0), 0));
    const QPoint p = siatka->viewport()->mapTo(forma, r.topLeft());
    PokazPlakatTabela(forma, p.x(), p.y() + SkalujWartosc(20, forma), KolorTextTytul(), KolorTextInfo0(), tytul,
                      komorki, QString(), odstepy, {k1, k2});
}

} // namespace

TLisNowySkladn::TLisNowySkladn(QWidget* wlasciciel, const TkatalogSkladnikow& katalog, const TopisySkladnikow& opisy)
    : QDialog(wlasciciel), Fkatalog(katalog), Fopisy(opisy)
{
    setWindowTitle(QStringLiteral("Wybierz nowy składnik z listy"));
    UstawTematPomocy(this, 5131);
    auto* v = new QVBoxLayout(this);
    auto* tytul = new QHBoxLayout;
    tytul->addWidget(new QLabel(QStringLiteral("wpisane znaki symbolu składnika ")));
    Symbol = new QLabel;
    Symbol->setObjectName(QStringLiteral("Symbol"));
    Symbol->setMinimumWidth(SkalujWartosc(60, this));
    Symbol->setFrameShape(QFrame::Panel);
    Symbol->setToolTip(QStringLiteral(
        "Podczas przeglądania można szukać składnika, pisząc kolejne litery (cyfry) jego symbolu. Litery usuwamy "
        "klawiszami \"Backspace\" i \"Del\" W miarę wpisywania podświetlany jest składnik, którego symbol zaczyna się "
        "od wpisanych liter. |Np aby znaleźć zasiłek chorobowy wpisz:   \"zc\" |Składnik wybieramy podwójnym  "
        "\"kliknięciem\" myszki lub klaw. \"Enter\"  Anulujemy klaw. \"Esc\""));
    tytul->addWidget(Symbol);
    tytul->addStretch(1);
    v->addLayout(tytul);

    Siatka = new TjustGrid(this);
    Siatka->setObjectName(QStringLiteral("Siatka"));
    // Cells row 0 carries the headings; UstawZakres writes the types from Cells row 1 on.
    Siatka->UstawWymiary(4, 2, 0, 1);
    Siatka->setXkolTytuly(QStringLiteral("symbol;±;kod; Nazwa składnika"));
    Siatka->setXkolSzerok(QStringLiteral("55;25;45;170"));
    Siatka->setXkolJustuj(QStringLiteral("LCCL"));
    Siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Siatka->setSelectionMode(QAbstractItemView::SingleSelection);
    Siatka->setToolTip(QStringLiteral(
        "Zakres wybieraj przyciskiem u dołu okienka. Znak: \"+\" dodatek  lub  \"-\" potrącenie. Wybór =  \"Enter\" "
        "lub podwójny \"klik\" myszki. Szukaj symbolu wpisując pierwsze jego litery. Kliknij znak zapytania a potem "
        "okienku wpisu - uzyskasz informacje o wpisywaniu symboli.  Przyciskiem z ikoną w  \"kwadraciki\" lub prawym "
        "przyciskiem myszy uzyskasz dokładniejszą informację o składniku"));
    // Keys pressed in the grid reach eventFilter first, so typing goes to the symbol search
    // instead of the grid.
    Siatka->installEventFilter(this);
    Siatka->setContextMenuPolicy(Qt::CustomContextMenu);
    PolaczStrzezone(Siatka, &QWidget::customContextMenuRequested, this, [this](const QPoint&) { PokazOpis(); });
    PolaczStrzezone(Siatka, &QTableWidget::cellDoubleClicked, this, [this](int, int) { accept(); });
    v->addWidget(Siatka, 1);

    auto* dol = new QHBoxLayout;
    auto* grupa = new QButtonGroup(this);
    // The button ids and the captured index follow Tzakres order, Dodatki 0 to Potrąc 3; the group
    // keeps exactly one button checked.
    const char* tytuly[4] = {"Dodatki", "Zasiłki", "Całość", "Potrąc"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton;
        b->setText(QString::fromUtf8(tytuly[i]));
        b->setCheckable(true);
        grupa->addButton(b, i);
        dol->addWidget(b);
        Zakresy[i] = b;
        PolaczStrzezone(b, &QToolButton::clicked, this, [this, i] { UstawZakres(static_cast<Tzakres>(i)); });
    }
    auto* info = new QToolButton;
    info->setObjectName(QStringLiteral("BtnInfo"));
    info->setText(QStringLiteral("?"));
    PolaczStrzezone(info, &QToolButton::clicked, this, [this] { PokazOpis(); });
    dol->addWidget(info);
    dol->addStretch(1);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"));
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    dol->addWidget(anuluj);
    v->addLayout(dol);
    resize(SkalujWartosc(340, this), SkalujWartosc(420, this));
    // Fills the grid with all offered types before the dialog is first shown.
    UstawZakres(zkCalosc);
}

void TLisNowySkladn::UstawZakres(Tzakres z)
{
    Fzakres = z;
    for (int i = 0; i < 4; ++i) {
        Zakresy[i]->setChecked(i == z);
        QPalette p = Zakresy[i]->palette();
        p.setColor(QPalette::ButtonText, i == z ? KolorTextUwaga() : QColor(Qt::black));
        Zakresy[i]->setPalette(p);
    }
    std::vector<const TopisSkladnika*> wiersze;
    for (const TopisSkladnika& o : Fopisy) {
        const bool swiadczenie = o.ToSwiadczn();
        // Dodatki drops deductions and benefits, Potrąc keeps only deductions, Zasiłki keeps only
        // benefits and Całość keeps every type, in the given order.
        if ((z == zkDodatki && (o.SKminus || swiadczenie)) || (z == zkPotrac && !o.SKminus) ||
            (z == zkZasilki && !swiadczenie))
            continue;
        wiersze.push_back(&o);
    }
    // An empty range keeps one empty row.
    Siatka->UstawWymiary(4, std::max<int>(static_cast<int>(wiersze.size()), 1) + 1, 0, 1);
    // Re-applies the column headings to the resized grid; every data row is then blanked, so the
    // single row of an empty range shows no leftover text.
    Siatka->setXkolTytuly(Siatka->XkolTytuly());
    for (int y = 1; y < Siatka->RowCount(); ++y)
        for (int x = 0; x < 4; ++x)
            Siatka->setCells(x, y, QString());
    for (size_t i = 0; i < wiersze.size(); ++i) {
        const int y = static_cast<int>(i) + 1;
        Siatka->setCells(0, y, wiersze[i]->SKsymbol);
        Siatka->setCells(1, y, wiersze[i]->zPlusMinus());
        Siatka->setCells(2, y, wiersze[i]->KodZusTxt());
        Siatka->setCells(3, y, wiersze[i]->SKnazwa);
    }
    // A new range starts the search afresh, and Szukaj with no text selects the first data row.
    Fwpisane.clear();
    Szukaj();
}

void TLisNowySkladn::Wpisz(QChar znak)
{
    // Accepts at most MaksZnakow (5) characters; further ones are ignored and the selection stays.
    if (Fwpisane.size() >= MaksZnakow)
        return;
    Fwpisane += znak;
    Szukaj();
}

void TLisNowySkladn::Cofnij()
{
    // On empty text, chop does nothing and the first row is selected again.
    Fwpisane.chop(1);
    Szukaj();
}

void TLisNowySkladn::Szukaj()
{
    Symbol->setText(Fwpisane);
    int wiersz = 1;
    if (!Fwpisane.isEmpty()) {
        // The program's own Polish case folding, never the machine's locale.
        const QString szukany = UpperPL(Fwpisane);
        // The first row in grid order whose symbol starts with the text wins; with no match the
        // selection goes back to the first data row. For example, typed "zc" selects the first
        // symbol beginning "ZC".
        for (int y = 1; y < Siatka->RowCount(); ++y)
            if (UpperPL(Siatka->Cells(0, y)).startsWith(szukany)) {
                wiersz = y;
                break;
            }
    }
    // Cells row y is view row y - 1, the inverse of the + 1 in WybranySymbol.
    Siatka->setCurrentCell(wiersz - 1, 0);
}

QString TLisNowySkladn::WybranySymbol() const
{
    // With no current row, currentRow is -1, y is 0 and the symbol is empty; the blank row of an
    // empty range also gives an empty symbol.
    const int y = Siatka->currentRow() + 1;
    return y >= 1 && y < Siatka->RowCount() ? Siatka->Cells(0, y).trimmed() : QString();
}

void TLisNowySkladn::PokazOpis() { PokazOpisTypu(this, Siatka, Fkatalog, WybranySymbol()); }

bool TLisNowySkladn::eventFilter(QObject* o, QEvent* e)
{
    if (o == Siatka && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Backspace and Delete both remove the last typed character, and F1 is passed on without
        // being typed. Any other printable key without Ctrl is typed and consumed, so the grid
        // never acts on it; arrows and other keys go on to the grid.
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: accept(); return true;
        case Qt::Key_Backspace:
        case Qt::Key_Delete: Strzez([this] { Cofnij(); }); return true;
        case Qt::Key_Escape: reject(); return true;
        case Qt::Key_F1: return false;
        default:
            if (!k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & Qt::ControlModifier)) {
                const QChar z = k->text().at(0);
                Strzez([this, z] { Wpisz(z); });
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void TLisNowySkladn::keyPressEvent(QKeyEvent* e)
{
    // Enter anywhere in the dialog accepts before QDialog's own key handling sees it.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool WybierzNowySkladnik(QWidget* wlasciciel, TskladnikPlacy& SP, const TkatalogSkladnikow& katalog,
                         const TopisySkladnikow& opisy)
{
    // SP is cleared first, so a cancel or a symbol not found in the catalogue leaves it cleared.
    SP.Czysc();
    TLisNowySkladn okno(wlasciciel, katalog, opisy);
    okno.UstawZakres(TLisNowySkladn::zkCalosc);
    if (okno.exec() != QDialog::Accepted)
        return false;
    int nr = -1;
    // The chosen symbol must be found among the catalogue's types, whichever types were offered.
    if (!TopisSkladnika::ExtSymbZnany(katalog, okno.WybranySymbol(), nr))
        return false;
    SP.SKopis = katalog.Opisy[static_cast<size_t>(nr)];
    return true;
}

bool WybierzSkladnikListy(QWidget* wlasciciel, TskladnikPlacy& SP, const TkatalogSkladnikow& katalog)
{
    // Offers every catalogue type, the same list in which the symbol is then looked up.
    return WybierzNowySkladnik(wlasciciel, SP, katalog, katalog.Opisy);
}
