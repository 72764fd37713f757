#include "framework/ui/JustGrid.h"

#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/Teksty.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

// A code's index in this string picks the colour: 0–F index StaleKolory, and G–K index the five
// adjustable Fkolory; for example 'H' is index 17, so it gives Fkolory[1].
const QString KodyKolorow = QStringLiteral("0123456789ABCDEFGHIJK");
const QColor StaleKolory[16] = {{0, 0, 0},       {0, 25, 125},   {25, 90, 0},    {0, 50, 125},
                                {130, 30, 0},    {25, 0, 125},   {90, 60, 0},    {128, 128, 128},
                                {192, 192, 192}, {0, 35, 165},   {50, 110, 0},   {0, 60, 150},
                                {165, 35, 0},    {255, 0, 255},  {130, 70, 0},   {255, 255, 255}};
// A sentinel passed to StrNaDat as the fallback, so a text that fails to parse can be told apart
// from a parsed date.
constexpr double ZlaData = -1;

// Empty parts are kept, so ";;5" gives three entries and only the third is non-empty.
QStringList Elementy(const QString& t) { return t.split(QLatin1Char(';')); }

// The five colours behind codes G–K while XautoKolory is off.
std::array<QColor, 5> DomyslneKolory()
{
    return {QColor(192, 220, 192), QColor(166, 202, 240), KolorSystemowyInfo(), QColor(160, 160, 164),
            QColor(255, 251, 240)};
}

} // namespace

// ------------------------------------------------------------ the cells

class TdelegatJust : public QStyledItemDelegate {
public:
    explicit TdelegatJust(TjustGrid* s) : QStyledItemDelegate(s), Fs(s) {}

    // x is the whole-grid column, which is the model column plus the fixed column. The date mask
    // uses a space as its blank. Fedytor is recorded so that TwyborJust can commit this editor
    // before the current cell moves.
    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem&, const QModelIndex& i) const override
    {
        const int x = i.column() + Fs->FstaleKol;
        auto* e = new QLineEdit(rodzic);
        e->setFrame(false);
        e->setAlignment(Fs->Justowanie(Fs->FkolJustuj, x) & Qt::AlignHorizontal_Mask);
        if (Fs->Rodzaj(x) == u'D')
            e->setInputMask(QStringLiteral("99.99.9999; "));
        e->setProperty("kolumnaJust", x);
        e->installEventFilter(const_cast<TdelegatJust*>(this));
        if (HakMenuKontekstowego)
            HakMenuKontekstowego(e);
        Fs->Fedytor = e;
        return e;
    }

    void setEditorData(QWidget* edytor, const QModelIndex& i) const override
    {
        auto* e = static_cast<QLineEdit*>(edytor);
        // For kind Z the thousands separator is removed, so the editor holds only characters that
        // PrzepuscKlawisz lets through. FprzedEdycja keeps the displayed text for an Esc restore.
        QString t = i.data().toString();
        if (Fs->Rodzaj(i.column() + Fs->FstaleKol) == u'Z')
            t.remove(ZnakTysiecy());
        Fs->FprzedEdycja = i.data().toString();
        Fs->FedKom = QPoint(i.column() + Fs->FstaleKol, i.row() + Fs->FstaleWier);
        e->setText(t);
    }

    // Left empty because commitData writes the cell itself and can refuse the value.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            auto* linia = qobject_cast<QLineEdit*>(o);
            if (linia && KlawiszTekstu(k)) {
                const int x = linia->property("kolumnaJust").toInt();
                // With a selection, the typed character replaces it, so the start of the selection
                // is its position, and the selected count is subtracted in the length test.
                const int poz = linia->hasSelectedText() ? linia->selectionStart() : linia->cursorPosition();
                // One refused character swallows the whole key event.
                for (QChar z : k->text())
                    if (!Fs->PrzepuscKlawisz(x, linia->text(), poz, linia->selectedText().size(), z))
                        return true;
            }
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcja, const QModelIndex& i) const override
    {
        const int x = i.column() + Fs->FstaleKol, y = i.row() + Fs->FstaleWier;
        const bool wybrana = opcja.state & QStyle::State_Selected;
        // Selected cells use the palette's highlight colours. Other cells take their colour codes
        // from FkolKolory and FkolPapier by whole-grid column, and fall back to the palette's text
        // and base colours.
        if (wybrana)
            Fs->PiszCelke(*p, i.data().toString(), opcja.rect, x, y, opcja.palette.color(QPalette::HighlightedText),
                          opcja.palette.color(QPalette::Highlight));
        else
            Fs->PiszCelke(*p, i.data().toString(), opcja.rect, x, y,
                          Fs->KolorKodu(Fs->FkolKolory, x, Fs->palette().color(QPalette::Text)),
                          Fs->KolorKodu(Fs->FkolPapier, x, Fs->palette().color(QPalette::Base)));
    }

private:
    TjustGrid* Fs;
};

// Every move of the current cell passes here first: an open editor is
// checked and an invalid cell keeps the clerk.
class TwyborJust : public QItemSelectionModel {
public:
    TwyborJust(QAbstractItemModel* m, TjustGrid* s) : QItemSelectionModel(m, s), Fs(s) {}
    void setCurrentIndex(const QModelIndex& i, QItemSelectionModel::SelectionFlags polecenie) override
    {
        // Only a real change of cell commits the open editor. While any refusal stands (Fodmowa is
        // set) the move is dropped, so the current cell stays where it was.
        if (i != currentIndex()) {
            if (QWidget* e = Fs->Fedytor.data()) {
                Fs->commitData(e);
                if (Fs->Fodmowa)
                    return;
                Fs->closeEditor(e, QAbstractItemDelegate::NoHint);
            }
        }
        QItemSelectionModel::setCurrentIndex(i, polecenie);
    }

private:
    TjustGrid* Fs;
};

// The title row and the fixed column.
class TnaglowekJust : public QHeaderView {
public:
    TnaglowekJust(Qt::Orientation o, TjustGrid* s) : QHeaderView(o, s), Fs(s) { setHighlightSections(false); }

protected:
    void paintSection(QPainter* p, const QRect& r, int nr) const override
    {
        p->save();
        const bool poziomy = orientation() == Qt::Horizontal;
        // The vertical header is the fixed column, so its whole-grid column is 0.
        const int x = poziomy ? nr + Fs->FixedCols() : 0;
        const QString t = model()->headerData(nr, orientation()).toString();
        // The gradient is drawn on the title row, and on the fixed column only when Xkol0grad is
        // set. The rectangle is shrunk by 2 so the section's border lines stay visible.
        if (Fs->WlasnyGradient() && (poziomy || Fs->Xkol0grad())) {
            RysujGradient(*p, QRect(r.left(), r.top(), r.width() - 2, r.height() - 2), Fs->GradientPoczatek(), false,
                          Fs->GradientKoniec());
            p->setFont(Fs->CzcionkaNaglowka());
            p->setPen(Fs->KolorKodu(Fs->XnagKolory(), x, Fs->palette().color(QPalette::Text)));
            p->setBrush(Qt::NoBrush);
            p->drawText(r.adjusted(1, 1, -1, -1), Fs->Justowanie(Fs->XnagJustuj(), x) | Qt::TextWordWrap,
                        KreskiNaCR(t).replace(u'\r', u'\n'));
        } else {
            // The fixed column's whole-grid row is the section number plus the fixed rows.
            Fs->PiszCelke(*p, t, r, x, poziomy ? 0 : nr + Fs->FixedRows(),
                          Fs->KolorKodu(Fs->XkolKolory(), x, Fs->palette().color(QPalette::Text)), Fs->KolorStaly());
        }
        if (poziomy && Fs->XautoFixLinie()) {
            p->setPen(KolorStylu(23));
            p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        }
        p->restore();
    }

private:
    TjustGrid* Fs;
};

// ------------------------------------------------------------ the grid

TjustGrid::TjustGrid(QWidget* rodzic) : QTableWidget(rodzic), Fkolory(DomyslneKolory())
{
    setHorizontalHeader(new TnaglowekJust(Qt::Horizontal, this));
    setVerticalHeader(new TnaglowekJust(Qt::Vertical, this));
    QItemSelectionModel* stary = selectionModel();
    // setSelectionModel does not delete the model it replaces, so the old one is deleted here by
    // hand.
    setSelectionModel(new TwyborJust(model(), this));
    delete stary;
    setItemDelegate(new TdelegatJust(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setMinimumSectionSize(8);
    // The default row height is the font height plus 6, and DomyslnaWysokosc reads this value
    // back.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    // Five by five in whole-grid terms, which is 4 by 4 model cells plus a title row and a fixed
    // column.
    UstawWymiary(5, 5, 1, 1);
    // With word wrap on, a change of column width resets the row heights, so the next paint raises
    // each row to what its text needs.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (FkolJustBL)
            DopasujWysokoscCel();
    });
    Przeladujkolory();
}

void TjustGrid::UstawWymiary(int kolumn, int wierszy, int stalychKolumn, int stalychWierszy)
{
    // At most one fixed row and one fixed column, because each maps onto a single header. For
    // example, kolumn 5 with stalychKolumn 1 gives 4 model columns.
    FstaleKol = qBound(0, stalychKolumn, 1);
    FstaleWier = qBound(0, stalychWierszy, 1);
    setColumnCount(std::max(kolumn - FstaleKol, 0));
    setRowCount(std::max(wierszy - FstaleWier, 0));
    horizontalHeader()->setVisible(FstaleWier > 0);
    verticalHeader()->setVisible(FstaleKol > 0);
    // Every header section gets an item with empty text, so Element finds a title cell for each
    // fixed-row or fixed-column position.
    for (int c = 0; c < columnCount(); ++c)
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    for (int r = 0; r < rowCount(); ++r)
        if (!verticalHeaderItem(r))
            setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
}

const QTableWidgetItem* TjustGrid::Element(int x, int y) const
{
    return const_cast<TjustGrid*>(this)->Element(x, y, false);
}

// Outside ColCount() and RowCount(), and at the corner, the result is null. The fixed row maps to
// horizontal header items and the fixed column to vertical ones. A body item is created only when
// utworz is set.
QTableWidgetItem* TjustGrid::Element(int x, int y, bool utworz)
{
    if (x < 0 || y < 0 || x >= ColCount() || y >= RowCount())
        return nullptr;
    const int c = x - FstaleKol, r = y - FstaleWier;
    if (r < 0 && c < 0)
        return nullptr;
    if (r < 0)
        return horizontalHeaderItem(c);
    if (c < 0)
        return verticalHeaderItem(r);
    QTableWidgetItem* e = item(r, c);
    if (!e && utworz) {
        e = new QTableWidgetItem;
        setItem(r, c, e);
    }
    return e;
}

QString TjustGrid::Cells(int x, int y) const
{
    // The corner has no header item, so its text lives in FnarozTekst.
    if (x == 0 && y == 0 && FstaleKol && FstaleWier)
        return FnarozTekst;
    const QTableWidgetItem* e = Element(x, y);
    return e ? e->text() : QString();
}

void TjustGrid::setCells(int x, int y, const QString& tekst)
{
    if (x == 0 && y == 0 && FstaleKol && FstaleWier) {
        FnarozTekst = tekst;
        return;
    }
    if (QTableWidgetItem* e = Element(x, y, true))
        e->setText(tekst);
}

int TjustGrid::SzerokoscKolumny(int x) const
{
    // The fixed column's width is the width of the vertical header.
    if (x < FstaleKol)
        return verticalHeader()->width();
    return columnWidth(x - FstaleKol);
}

void TjustGrid::UstawSzerokoscKolumny(int x, int w)
{
    if (x < FstaleKol)
        verticalHeader()->setFixedWidth(w);
    else
        setColumnWidth(x - FstaleKol, w);
}

int TjustGrid::WysokoscWiersza(int y) const
{
    if (y < FstaleWier)
        return horizontalHeader()->height();
    return rowHeight(y - FstaleWier);
}

// ---- code strings

void TjustGrid::setXkolRodzaj(const QString& w)
{
    // Letters are uppercased and any unknown letter becomes C, so "cdx" becomes "CDC".
    FkolRodzaj = w.toUpper();
    for (QChar& z : FkolRodzaj)
        if (!QStringLiteral("CDFIZ").contains(z))
            z = u'C';
}

void TjustGrid::setXkolSzerok(const QString& w)
{
    FkolSzerok = w;
    const QStringList l = Elementy(w);
    // An entry that is not a number, or is 0, leaves its column unchanged, and any other value is
    // raised to at least 8. For example, "60;;3" sets 60 and 8 and leaves the middle column alone.
    for (int x = 0; x < l.size() && x < ColCount(); ++x) {
        bool ok = false;
        const int s = l[x].trimmed().toInt(&ok);
        if (ok && s != 0)
            UstawSzerokoscKolumny(x, std::max(s, 8));
    }
}

void TjustGrid::setXkolSzerZn(const QString& w)
{
    FkolSzerZn = w;
    // Existing body cells are cut to the new limit, including those in the fixed column, while
    // title rows are left as they are.
    for (int x = 0; x < ColCount(); ++x) {
        const int n = MaksZnakow(x);
        if (n > 0)
            for (int y = FstaleWier; y < RowCount(); ++y)
                if (Cells(x, y).size() > n)
                    setCells(x, y, Cells(x, y).left(n));
    }
}

void TjustGrid::setXkolTytuly(const QString& w)
{
    FkolTytuly = w;
    const QStringList l = Elementy(w);
    int k = 0;
    // Titles fill the title row left to right, starting with the corner, and filling stops when
    // the list runs out.
    for (int y = 0; y < FstaleWier; ++y)
        for (int x = 0; x < ColCount() && k < l.size(); ++x)
            setCells(x, y, l[k++]);
}

void TjustGrid::setXkolWarCel(const QString& w)
{
    FkolWarCel = w;
    const QStringList l = Elementy(w);
    int k = 0;
    // Values fill the body row by row, and a short list leaves the remaining cells unchanged.
    for (int y = FstaleWier; y < RowCount(); ++y)
        for (int x = 0; x < ColCount() && k < l.size(); ++x)
            setCells(x, y, l[k++]);
}

void TjustGrid::setXnagHfontu(int w)
{
    // Values below 8 become 0, which means the view's own font, and values above 10 become 10.
    FnagHfontu = w < 8 ? 0 : std::min(w, 10);
    horizontalHeader()->viewport()->update();
}

void TjustGrid::setXnagWysoko(int w)
{
    // Values from 1 to 7 become 8 and negative values become 0. A value of 0 leaves the header's
    // current height.
    FnagWysoko = w > 0 && w < 8 ? 8 : std::max(w, 0);
    if (FnagWysoko > 0)
        horizontalHeader()->setFixedHeight(FnagWysoko);
}

void TjustGrid::setXautoKolory(bool w)
{
    FautoKolory = w;
    if (w)
        for (int k = 0; k < 5; ++k)
            Fkolory[static_cast<size_t>(k)] = KolorStylu(26 + k);
    else
        Fkolory = DomyslneKolory();
    viewport()->update();
}

void TjustGrid::setXautoFixKolor(int w)
{
    FautoFixKolor = qBound(0, w, 2);
    Przeladujkolory();
}

void TjustGrid::setXautoGradient(int w)
{
    FautoGradient = qBound(0, w, 50);
    Przeladujkolory();
}

QColor TjustGrid::Xkolor(QChar kod) const
{
    // Accepts G–K in either case; any other code returns an invalid QColor.
    const int k = kod.toUpper().unicode() - u'G';
    return k >= 0 && k < 5 ? Fkolory[static_cast<size_t>(k)] : QColor();
}

void TjustGrid::setXkolor(QChar kod, const QColor& kolor)
{
    const int k = kod.toUpper().unicode() - u'G';
    if (k >= 0 && k < 5)
        Fkolory[static_cast<size_t>(k)] = kolor;
    viewport()->update();
}

void TjustGrid::Przeladujkolory()
{
    // XautoFixKolor 0 uses the palette's button colour, 1 uses style colour 24 and 2 uses style
    // colour 25. The gradient's endpoints are derived from that colour, or both equal it when
    // XautoGradient is 0.
    FkolorStaly = FautoFixKolor == 0 ? palette().color(QPalette::Button) : KolorStylu(FautoFixKolor == 1 ? 24 : 25);
    if (FautoGradient > 0)
        KoloryGradientuSiatki(FkolorStaly, FautoGradient, FgradPocz, FgradKon);
    else
        FgradPocz = FgradKon = FkolorStaly;
    // The style colours are read again, so codes G–K follow a style that has changed.
    if (FautoKolory)
        setXautoKolory(true);
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    viewport()->update();
}

bool TjustGrid::WlasnyGradient() const { return JestStylVCL() && FautoGradient > 0; }

// Columns beyond the kind string count as C.
QChar TjustGrid::Rodzaj(int x) const { return x >= 0 && x < FkolRodzaj.size() ? FkolRodzaj[x] : QChar(u'C'); }

int TjustGrid::MaksZnakow(int x) const
{
    const QStringList l = Elementy(FkolSzerZn);
    // 0 means no limit; negative and unparsable entries also give 0.
    return x >= 0 && x < l.size() ? std::max(l[x].trimmed().toInt(), 0) : 0;
}

QColor TjustGrid::KolorKodu(const QString& kody, int x, const QColor& domyslny) const
{
    if (x < 0 || x >= kody.size())
        return domyslny;
    const int k = KodyKolorow.indexOf(kody[x]);
    if (k < 0)
        return domyslny;
    return k < 16 ? StaleKolory[k] : Fkolory[static_cast<size_t>(k - 16)];
}

Qt::Alignment TjustGrid::Justowanie(const QString& kody, int x) const
{
    const QChar z = x >= 0 && x < kody.size() ? kody[x] : QChar();
    // C centres and P aligns right, while any other code, or a missing one, aligns left. Text is
    // always aligned to the top.
    const Qt::Alignment h = z == u'C' ? Qt::AlignHCenter : z == u'P' ? Qt::AlignRight : Qt::AlignLeft;
    return h | Qt::AlignTop;
}

QFont TjustGrid::CzcionkaNaglowka() const
{
    // A setting of 0 uses the view's font, 8 uses Tahoma at the grid's font height in pixels, and
    // 9 or 10 uses Arial at that point size.
    if (FnagHfontu == 0)
        return font();
    if (FnagHfontu == 8) {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(std::abs(WysokoscCzcionkiSiatki(this)));
        return f;
    }
    return QFont(QStringLiteral("Arial"), FnagHfontu);
}

// ---- rows and typed cells

QString TjustGrid::WydajCelki(int x, int y, int ile) const
{
    if (x < 0 || y < 0 || y >= RowCount())
        return {};
    QStringList l;
    // Semicolons are stripped from every cell, so the joined text splits back into the same number
    // of cells.
    for (int k = x; k < x + ile && k < ColCount(); ++k)
        l << Cells(k, y).remove(QLatin1Char(';'));
    return l.join(QLatin1Char(';'));
}

void TjustGrid::LadujCelki(int x, int y, int ile, const QString& celki, bool ZeroTak)
{
    if (x < 0 || y < 0 || y >= RowCount() || ile < 1)
        return;
    const QStringList l = Elementy(celki);
    // "0" followed by the decimal sign and "00" (for example "0,00") is blanked like a plain "0"
    // when ZeroTak is off.
    const QString zeroZl = QStringLiteral("0") + ZnakDziesietny() + QStringLiteral("00");
    // Extra entries are ignored, and cells past the end of the list keep their text.
    for (int k = 0; k < ile && k < l.size() && x + k < ColCount(); ++k) {
        const QString t = l[k];
        setCells(x + k, y, !ZeroTak && (t == QLatin1String("0") || t == zeroZl) ? QString() : t);
    }
}

int TjustGrid::CelaInt(int x, int y, int n)
{
    // Returns the old value (0 when the text does not parse), then writes n unless n is
    // TylkoCzytaj. This lets one call both read and set a cell.
    const int w = StrNaInt(Cells(x, y), 0);
    if (n != TylkoCzytaj)
        setCells(x, y, IntNaStr(n, 0, false));
    return w;
}

double TjustGrid::CelaFlo(int x, int y, double f)
{
    const double w = StrNaFlo(Cells(x, y), 0);
    if (f != TylkoCzytaj)
        setCells(x, y, FloNaStr(f, false));
    return w;
}

double TjustGrid::CelaZlo(int x, int y, double f)
{
    const double w = StrNaFlo(Cells(x, y), 0);
    if (f != TylkoCzytaj)
        setCells(x, y, ZloNaStr(f, 0, true, false));
    return w;
}

double TjustGrid::CelaDat(int x, int y, double d)
{
    const double w = StrNaDat(Cells(x, y), 0);
    if (d != TylkoCzytaj)
        setCells(x, y, DatNaStr(d));
    return w;
}

// ---- drawing

void TjustGrid::PiszCelke(QPainter& p, const QString& S, const QRect& R, int Acol, int Arow, int KolorFontu,
                          int KolorCelki)
{
    // -999 stands for no colour: an invalid QColor, so no background is filled and the pen is left
    // unchanged.
    PiszCelke(p, S, R, Acol, Arow, KolorFontu == -999 ? QColor() : KolorZNumeru(static_cast<uint32_t>(KolorFontu)),
              KolorCelki == -999 ? QColor() : KolorZNumeru(static_cast<uint32_t>(KolorCelki)));
}

void TjustGrid::PiszCelke(QPainter& p, const QString& S, const QRect& R, int Acol, int Arow, const QColor& font,
                          const QColor& tlo)
{
    const int m = 1;
    const QString t = KreskiNaCR(S).replace(u'\r', u'\n');
    const int flagi = int(Justowanie(FkolJustuj, Acol)) | (FkolJustBL ? Qt::TextWordWrap : Qt::TextSingleLine);
    // Only body rows with word wrap are measured. The needed height is the wrapped text's height
    // plus the margins plus 2, and never less than the default row height.
    if (FkolJustBL && Arow >= FstaleWier) {
        const QRect miara = p.fontMetrics().boundingRect(R.adjusted(m, m, -m, -m), flagi, t);
        const int potrzeba = std::max(miara.height() + 2 * m + 2, DomyslnaWysokosc());
        const int r = Arow - FstaleWier;
        if (rowHeight(r) < potrzeba) {
            // Raised once, after painting: the next paint finds the row high enough.
            QTimer::singleShot(0, this, [this, r, potrzeba] {
                if (r < rowCount() && rowHeight(r) < potrzeba)
                    setRowHeight(r, potrzeba);
            });
        }
    }
    p.save();
    if (tlo.isValid())
        p.fillRect(R, tlo);
    if (font.isValid())
        p.setPen(font);
    p.drawText(R.adjusted(m, m, -m, -m), flagi, t);
    p.restore();
}

void TjustGrid::DopasujWysokoscCel()
{
    if (!FkolJustBL)
        return;
    // Rows only ever grow in PiszCelke, so every row is first reset to the default height and the
    // following paint raises the rows that need more.
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, DomyslnaWysokosc());
    viewport()->update();
}

void TjustGrid::UkryjPodswietlenie()
{
    selectionModel()->clear();
}

// ---- typing, checking, leaving

bool TjustGrid::PrzepuscKlawisz(int x, const QString& tekst, int pozycja, int zaznaczone, QChar z) const
{
    const QChar k = Rodzaj(x);
    // A date is shaped by the editor's input mask, so every key passes.
    if (k == u'D')
        return true;
    const int n = MaksZnakow(x);
    // For example, a limit of 5 with "12345" typed and 2 of them selected gives 3, so the key
    // passes.
    if (n > 0 && tekst.size() - zaznaczone >= n)
        return false;
    if (k == u'C')
        return true;
    if (JestCyfra(z))
        return true;
    // A minus sign is allowed only at the start and only once, and a decimal sign only after the
    // start, only once and never for I.
    if (z == u'-')
        return pozycja == 0 && !tekst.contains(z);
    if (z == ZnakDziesietny())
        return pozycja > 0 && !tekst.contains(z) && k != u'I';
    return false;
}

bool TjustGrid::SprawdzCelke(int x, QString& tekst) const
{
    const QChar k = Rodzaj(x);
    const int n = MaksZnakow(x);
    // Text over the limit is cut here as well, which catches pasted text that the key filter never
    // saw.
    if (n > 0 && k != u'D' && tekst.size() > n)
        tekst = tekst.left(n);
    double v = 0;
    int i = 0;
    switch (k.unicode()) {
    case u'D': return StrNaDat(tekst, ZlaData) != ZlaData;
    case u'F':
    case u'Z': return StrNaFloWpisana(tekst, v);
    case u'I': return StrNaIntWpisana(tekst, i);
    default: return true;
    }
}

QString TjustGrid::Normalizuj(int x, const QString& tekst) const
{
    // Blank text, or a date that parses to 0, becomes empty. Kind C keeps its text exactly as
    // typed.
    if (Przytnij(tekst).isEmpty() || (Rodzaj(x) == u'D' && StrNaDat(tekst, 0) == 0))
        return Rodzaj(x) == u'C' ? tekst : QString();
    double v = 0;
    int i = 0;
    switch (Rodzaj(x).unicode()) {
    case u'D': return DatNaStr(StrNaDat(tekst, 0));
    case u'F': StrNaFloWpisana(tekst, v); return FloNaStr(v, true);
    case u'I': StrNaIntWpisana(tekst, i); return QString::number(i);
    case u'Z': StrNaFloWpisana(tekst, v); return ZloNaStr(v, 0, true, true);
    default: return tekst;
    }
}

void TjustGrid::KomunikatBledu()
{
    // The message appears only when both checking (FkolError) and messages (FkolErrMsg) are on.
    if (FkolError && FkolErrMsg)
        KomunikatProsty(QString::fromUtf8(NiepoprawnaWartosc), true);
}

void TjustGrid::commitData(QWidget* edytor)
{
    auto* e = qobject_cast<QLineEdit*>(edytor);
    // No check runs when the editor is not a line edit or FedKom holds a negative column.
    if (!e || FedKom.x() < 0)
        return;
    const int x = FedKom.x(), y = FedKom.y();
    QString t = e->text();
    if (Rodzaj(x) == u'D' && StrNaDat(t, ZlaData) == 0)
        t.clear(); // the mask's blank
    // The focus is given back to the editor after the current event, so the editor keeps it even
    // when focus was moving elsewhere.
    const auto zatrzymaj = [this, edytor] {
        QTimer::singleShot(0, this, [edytor = QPointer<QWidget>(edytor)] {
            if (edytor && edytor->isVisible())
                edytor->setFocus(Qt::OtherFocusReason);
        });
    };
    if (Fodmowa == edytor && t == FodmowaTekst) {
        zatrzymaj(); // the same refused text again: no second message
        return;
    }
    Strzez([&] {
        FedOk = SprawdzCelke(x, t);
        if (FedOk) {
            t = Normalizuj(x, t);
            // The OnXtestujCelke hook sees the reformatted text and may reject it by clearing
            // FedOk.
            if (OnXtestujCelke)
                OnXtestujCelke(x, y, t, FedOk);
        }
        // With FkolError off, an invalid text is stored as typed, after the length cut.
        if (FedOk || !FkolError) {
            setCells(x, y, t);
            Fodmowa = nullptr;
            return;
        }
        // The refused editor and its text are recorded, so the next try with unchanged text skips
        // the message, and TwyborJust and closeEditor keep the editor open.
        Fodmowa = edytor;
        FodmowaTekst = t;
        KomunikatBledu();
        zatrzymaj();
    });
}

void TjustGrid::closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint hint)
{
    // An invalid cell keeps its editor; Esc gives the old text back.
    if (Fodmowa == edytor && hint != QAbstractItemDelegate::RevertModelCache)
        return;
    // Esc drops the refusal and restores the text saved in setEditorData.
    if (Fodmowa == edytor) {
        Fodmowa = nullptr;
        FedOk = true;
        setCells(FedKom.x(), FedKom.y(), FprzedEdycja);
    }
    if (Fedytor == edytor)
        Fedytor = nullptr;
    QTableWidget::closeEditor(edytor, hint);
}

// The default section height set in the constructor, which is the lower bound for wrapped rows.
int TjustGrid::DomyslnaWysokosc() const { return verticalHeader()->defaultSectionSize(); }
