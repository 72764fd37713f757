/*
 * Implements a two-column parameter grid. Column 0 shows each row's key or screen caption, and
 * column 1 shows its value as text in a QStandardItemModel. Fopisy holds the row descriptions in
 * the same order as the model rows. BudujGrid fills both from a group, the Wydaj methods read
 * values back by parsing the cell text, and NotujWart writes formatted values in. The delegate
 * builds a row-tagged editor for each kind, filters typed keys through PrzepuscKlawisz and paints
 * the cells. commitData validates through SprawdzWartosc and keeps a refused editor open until the
 * value is fixed or Escape is pressed.
 */
#include "framework/ui/IniGrid.h"

#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Teksty.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

namespace {

// Indexed by TrodzajWI: a kind's number selects its letter in a field code, and a code's first
// letter is looked up back to the kind.
const QString KodyRodzaju = QStringLiteral("CIFZDLK");
const QString MaskaDaty = QStringLiteral("!99/99/9999;1; ");
const QColor Zolty(255, 255, 0);   // "automatic"
const QColor Niebieski(0, 0, 255); // "automatic" for captions too
// Default handed to StrNaDat in SprawdzWartosc. Getting it back means the text did not parse as a
// date.
constexpr TDataSeryjna ZnacznikZlejDaty = 2958465;

// The kinds that get the digit, sign and decimal key filter.
bool Liczbowy(TrodzajWI r) { return r == rWI_Int || r == rWI_Flo || r == rWI_Zlo; }

// The form a Qt line edit understands: date masks edit with blanks between
// dots; other masks keep their first part.
QString MaskaQt(const QString& maska)
{
    if (maska.isEmpty())
        return {};
    if (JestMaskaDaty(maska))
        return QStringLiteral("99.99.9999; ");
    // Other masks keep the part before the first ';' with every '!' removed. For example, "!AAA;0"
    // gives "AAA".
    return maska.section(QLatin1Char(';'), 0, 0).remove(QLatin1Char('!'));
}

// Trimmed text with every double quote removed.
QString BezCudzyslowow(const QString& t) { return Przytnij(t).remove(QLatin1Char('"')); }

QLineEdit* LiniaEdytora(QWidget* edytor)
{
    if (auto* e = qobject_cast<QLineEdit*>(edytor))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(edytor))
        return c->lineEdit();
    // Composite editors, such as the dialog row, hold their line edit as a child.
    return edytor ? edytor->findChild<QLineEdit*>() : nullptr;
}

QString TekstEdytora(QWidget* edytor)
{
    // The combo is asked first, so a non-editable combo, which has no line edit, still yields its
    // chosen item.
    if (auto* c = qobject_cast<QComboBox*>(edytor))
        return c->currentText();
    if (QLineEdit* e = LiniaEdytora(edytor))
        return e->text();
    return {};
}

} // namespace

// ------------------------------------------------------------ the cells

class TdelegatIniGrid : public QStyledItemDelegate {
public:
    // The grid is the parent and owner. Through it the delegate reads row descriptions and
    // colours.
    explicit TdelegatIniGrid(TiniGrid* siatka) : QStyledItemDelegate(siatka), Fsiatka(siatka) {}

    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem&, const QModelIndex& i) const override
    {
        // Only value cells of existing rows get an editor. Returning null leaves the cell
        // uneditable.
        if (i.column() != 1 || i.row() >= Fsiatka->IleWierszy())
            return nullptr;
        const TopisIni& o = Fsiatka->OpisWiersza(i.row());
        if (o.jakiePole == rWI_Kom)
            return nullptr;
        QWidget* edytor = nullptr;
        QLineEdit* linia = nullptr;
        if (o.metodaEdy == eWI_PopUp) {
            auto* c = new QComboBox(rodzic);
            // A read-only popup is a fixed choice list, while other popups also accept typing.
            // Empty parts of pickLista are skipped.
            c->setEditable(!o.tylkoCzyt);
            c->addItems(o.pickLista.split(QLatin1Char(';'), Qt::SkipEmptyParts));
            edytor = c;
            linia = c->lineEdit();
        } else if (o.metodaEdy == eWI_Dialog) {
            auto* w = new QWidget(rodzic);
            auto* uklad = new QHBoxLayout(w);
            uklad->setContentsMargins(0, 0, 0, 0);
            uklad->setSpacing(0);
            linia = new QLineEdit(w);
            auto* przycisk = new QToolButton(w);
            przycisk->setText(QStringLiteral("…"));
            przycisk->setFocusPolicy(Qt::NoFocus);
            uklad->addWidget(linia);
            uklad->addWidget(przycisk);
            // Focus given to the composite goes on to its line edit. The button takes no focus, so
            // clicking it leaves the focus in the line edit.
            w->setFocusProxy(linia);
            const int nr = i.row();
            // The row is captured by value. PrzyciskEdycji tells the grid's owner which row's
            // button was pressed.
            PolaczStrzezone(przycisk, &QToolButton::clicked, Fsiatka, [s = Fsiatka, nr] { emit s->PrzyciskEdycji(nr); });
            edytor = w;
        } else {
            linia = new QLineEdit(rodzic);
            edytor = linia;
        }
        if (linia) {
            // A combo's read-only state was already set through setEditable.
            if (o.metodaEdy != eWI_PopUp)
                linia->setReadOnly(o.tylkoCzyt);
            if (o.maxLength > 0)
                linia->setMaxLength(o.maxLength);
            // An empty mask clears any earlier input mask.
            linia->setInputMask(MaskaQt(o.maskaEdyc));
            // The row tag lets eventFilter and commitData find the row from the widget alone.
            linia->setProperty("wierszIni", i.row());
            // Filtering the line edit itself lets typed characters be checked before the editor
            // inserts them.
            linia->installEventFilter(const_cast<TdelegatIniGrid*>(this));
            if (HakMenuKontekstowego)
                HakMenuKontekstowego(linia);
        }
        edytor->setProperty("wierszIni", i.row());
        // A combo or dialog row gets the hook on its outer widget as well. A plain line edit
        // already got it once above.
        if (HakMenuKontekstowego && edytor != linia)
            HakMenuKontekstowego(edytor);
        return edytor;
    }

    void setEditorData(QWidget* edytor, const QModelIndex& i) const override
    {
        const QString t = i.data(Qt::EditRole).toString();
        if (auto* c = qobject_cast<QComboBox*>(edytor)) {
            const int k = c->findText(t);
            // For a text not in the list, a fixed combo gets index -1 (no item), while an editable
            // one keeps the typed text set just below.
            if (k >= 0 || !c->isEditable())
                c->setCurrentIndex(k);
            if (c->isEditable())
                c->setEditText(t);
        } else if (QLineEdit* e = LiniaEdytora(edytor)) {
            e->setText(t);
        }
    }

    void setModelData(QWidget* edytor, QAbstractItemModel* model, const QModelIndex& i) const override
    {
        // The text is stored as typed. With checking on, TiniGrid::commitData validates the value
        // itself and never reaches this call.
        model->setData(i, TekstEdytora(edytor), Qt::EditRole);
    }

    bool eventFilter(QObject* obiekt, QEvent* e) override
    {
        // Active only with error checking on. Returning true swallows the key.
        if (e->type() == QEvent::KeyPress && Fsiatka->ErrorTak()) {
            auto* k = static_cast<QKeyEvent*>(e);
            auto* linia = qobject_cast<QLineEdit*>(obiekt);
            if (linia && KlawiszTekstu(k)) {
                const int wiersz = linia->property("wierszIni").toInt();
                // The insert position is the selection start when text is selected, else the
                // cursor.
                const int poz = linia->hasSelectedText() ? linia->selectionStart() : linia->cursorPosition();
                // Each character of the key text is checked, and a single refusal drops the whole
                // key.
                for (QChar z : k->text())
                    if (!Fsiatka->PrzepuscKlawisz(wiersz, linia->text(), poz, linia->selectedText().size(), z))
                        return true;
            }
        }
        // The line edits inside are filtered above only; the base works on the editor.
        const auto* w = qobject_cast<QWidget*>(obiekt);
        // The base filter, which handles Tab, Enter, Escape and focus-out, runs only on the outer
        // editor: the tagged widget whose parent carries no tag. The inner line edits of combos
        // and dialog rows return false here.
        if (w && w->property("wierszIni").isValid() &&
            !(w->parentWidget() && w->parentWidget()->property("wierszIni").isValid()))
            return QStyledItemDelegate::eventFilter(obiekt, e);
        return false;
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcja, const QModelIndex& i) const override
    {
        // Rows past the descriptions keep the default painting.
        if (i.row() >= Fsiatka->IleWierszy()) {
            QStyledItemDelegate::paint(p, opcja, i);
            return;
        }
        const TopisIni& o = Fsiatka->OpisWiersza(i.row());
        const bool naglowek = o.jakiePole == rWI_Kom;
        // A selected value cell keeps the standard highlight. All other cells are painted by hand
        // below.
        if ((opcja.state & QStyle::State_Selected) && !naglowek && i.column() == 1) {
            QStyledItemDelegate::paint(p, opcja, i);
            return;
        }
        QColor tlo, atrament;
        if (naglowek) {
            tlo = Fsiatka->KolorSekcji();
            atrament = Fsiatka->SekcAtram();
        } else if (i.column() == 0) {
            tlo = Fsiatka->KolorKlucza();
            atrament = Fsiatka->KluczAtram();
        } else {
            tlo = Fsiatka->KolorWartosci(i.row());
            atrament = Fsiatka->WartAtram();
        }
        p->save();
        p->fillRect(opcja.rect, tlo);
        p->setPen(atrament);
        const QRect r = opcja.rect;
        if (i.column() == 0 && !o.naEkranie.isEmpty()) {
            const QFont f = Fsiatka->CzcionkaOpisu();
            p->setFont(f);
            // The caption is placed so it ends where a line of the cell font would. For example, a
            // cell font 16 px high and a caption font 13 px high put its top at rect top + 5.
            const int gora = r.top() + 2 + QFontMetrics(opcja.font).height() - QFontMetrics(f).height();
            // Leaves 2 px on the left and 8 px on the right.
            QRect obszar(r.left() + 2, gora, r.width() - 2 - 8, r.bottom() - gora + 1);
            int wyrownanie = Qt::AlignLeft;
            // Centred section titles use the full cell width.
            if (naglowek && Fsiatka->TytulCentr()) {
                obszar = QRect(r.left(), gora, r.width(), r.bottom() - gora + 1);
                wyrownanie = Qt::AlignHCenter;
            } else if (!naglowek && Fsiatka->OpisyPrawo()) {
                wyrownanie = Qt::AlignRight;
            }
            p->drawText(obszar, wyrownanie | Qt::AlignTop | Qt::TextSingleLine, o.naEkranie);
        } else {
            p->setFont(opcja.font);
            p->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                        i.data().toString());
        }
        p->restore();
    }

private:
    // The owning grid, which is this delegate's parent.
    TiniGrid* Fsiatka;
};

// ------------------------------------------------------------ the titles

class TnaglowekIniGrid : public QHeaderView {
public:
    explicit TnaglowekIniGrid(TiniGrid* siatka) : QHeaderView(Qt::Horizontal, siatka), Fsiatka(siatka)
    {
        setSectionsClickable(true);
    }

protected:
    void paintSection(QPainter* p, const QRect& r, int nr) const override
    {
        if (!r.isValid())
            return;
        const TiniGrid* s = Fsiatka;
        // The stock header is drawn unless an automatic fixed colour or a gradient is set.
        if (s->FautoFixKolor == 0 && !GradientSiatki(s->FautoGradient)) {
            QHeaderView::paintSection(p, r, nr);
        } else {
            p->save();
            RysujTloStalejKomorki(*p, r, s->FautoGradient, s->FkolorStaly, s->FgradPocz, s->FgradKon);
            QString t = model()->headerData(nr, Qt::Horizontal).toString();
            if (t.isEmpty())
                t = QStringLiteral(" ");
            // Each column has its own title ink.
            p->setPen(nr == 0 ? s->FNag0atram : s->FNag1atram);
            p->setFont(font());
            p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
            p->restore();
        }
        // The line under the title is drawn over either background.
        if (s->FautoFixLinie) {
            p->save();
            RysujLiniePodTytulem(*p, r);
            p->restore();
        }
    }

private:
    TiniGrid* Fsiatka;
};

// ------------------------------------------------------------ the grid

TiniGrid::TiniGrid(QWidget* rodzic) : QTableView(rodzic), Fmodel(new QStandardItemModel(0, 2, this))
{
    const QPalette pal = palette();
    // Every ink starts as the palette's text colour except the key ink.
    FNag0atram = FNag1atram = FwartAtram = FSekcAtram = pal.color(QPalette::Text);
    FkluczAtram = KolorSystemowyTekstu();
    // Yellow means automatic here. Przeladujkolory maps it to a style colour.
    FkluczKolor = FSekcKolor = Zolty;
    FwartKolor = pal.color(QPalette::Base);
    setHorizontalHeader(new TnaglowekIniGrid(this));
    setModel(Fmodel);
    setItemDelegate(new TdelegatIniGrid(this));
    Fmodel->setHorizontalHeaderLabels({QStringLiteral(" Parametr"), QString::fromUtf8(" Wartość")});
    // Titles are left-aligned and centred vertically in both columns.
    for (int k = 0; k < 2; ++k)
        Fmodel->setHeaderData(k, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    setFont(QFont(QStringLiteral("Arial"), 10));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    // Set through the setter, which enforces the 8 px minimum.
    setXnagWysoko(18);
    // Computes the derived colours from the defaults above. It repaints the header, so it has to
    // run after the header is set.
    Przeladujkolory();
    // The captions' column is set after the rows: the hint follows it.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int kolumna) {
        // Only column 0 changes the hint. Column 1 stretches.
        if (kolumna == 0)
            updateGeometry();
    });
}

QSize TiniGrid::sizeHint() const
{
    const int ramka = 2 * frameWidth();
    // The stretched value column never gets narrower than a plain section.
    const int wartosci = std::max({sizeHintForColumn(1), horizontalHeader()->sectionSizeHint(1),
                                   horizontalHeader()->defaultSectionSize()});
    // Width is the key column plus the value need plus both frames, and height is the header plus
    // all rows plus both frames. For example, 120 + 200 + 2 = 322 wide and 18 + 10·20 + 2 = 220
    // high for ten 20 px rows.
    const QSize tresc(columnWidth(0) + wartosci + ramka, FnagWysoko + verticalHeader()->length() + ramka);
    // Never smaller than QTableView's own hint.
    return tresc.expandedTo(QTableView::sizeHint());
}

void TiniGrid::setXnagWysoko(int w)
{
    // At least 8 px. A fixed height stops the header from following its font.
    FnagWysoko = qMax(8, w);
    horizontalHeader()->setFixedHeight(FnagWysoko);
}

void TiniGrid::setXfontOpisu(int w)
{
    // Below 8 means 0, the grid font, and sizes above 10 are capped at 10. For example, 12 becomes
    // 10 and 5 becomes 0.
    FfontOpisu = w < 8 ? 0 : qMin(w, 10);
    horizontalHeader()->setFont(CzcionkaOpisu());
    viewport()->update();
}

void TiniGrid::setXkluczKolor(const QColor& w)
{
    FkluczKolor = w;
    Przeladujkolory();
}

void TiniGrid::setXsekcKolor(const QColor& w)
{
    FSekcKolor = w;
    Przeladujkolory();
}

void TiniGrid::setXautoFixKolor(int w)
{
    // Limited to 0, 1 or 2. Przeladujkolory chooses the fixed-cell colour from it.
    FautoFixKolor = qBound(0, w, 2);
    Przeladujkolory();
}

void TiniGrid::setXautoGradient(int w)
{
    // Limited to 0 through 50 before the gradient ends are derived.
    FautoGradient = qBound(0, w, 50);
    Przeladujkolory();
}

QFont TiniGrid::CzcionkaOpisu() const
{
    if (FfontOpisu <= 0)
        return font();
    // Size 8 gives Tahoma at the grid font's pixel height, with its sign dropped. Sizes 9 and 10
    // give Arial at that point size.
    if (FfontOpisu == 8) {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(qAbs(WysokoscCzcionkiSiatki(this)));
        return f;
    }
    return QFont(QStringLiteral("Arial"), FfontOpisu);
}

QColor TiniGrid::KolorWartosci(int wiersz) const
{
    // Read-only rows get their own paper colour, whatever FwartKolor is.
    return OpisWiersza(wiersz).tylkoCzyt ? KolorPapier48() : FwartKolor;
}

void TiniGrid::Przeladujkolory()
{
    // A yellow key colour means automatic, and any other colour is used as set. For sections,
    // yellow depends on FautoFixKolor and blue maps to a style colour.
    FkluczAuto = FkluczKolor == Zolty ? KolorStylu(35) : FkluczKolor;
    if (FSekcKolor == Zolty)
        FsekcAutom = KolorStylu(FautoFixKolor == 2 ? 34 : 33);
    else if (FSekcKolor == Niebieski)
        FsekcAutom = KolorStylu(33);
    else
        FsekcAutom = FSekcKolor;
    // The fixed-cell colour is a style colour when FautoFixKolor is 1 or 2, else the palette's
    // button colour. KoloryStalychSiatki derives the gradient ends from it.
    FkolorStaly = FautoFixKolor > 0 ? KolorStylu(FautoFixKolor == 1 ? 31 : 32) : palette().color(QPalette::Button);
    KoloryStalychSiatki(FkolorStaly, FautoGradient, FgradPocz, FgradKon);
    horizontalHeader()->viewport()->update();
    // Title inks also go through ForegroundRole for the stock header painting path.
    Fmodel->setHeaderData(0, Qt::Horizontal, FNag0atram, Qt::ForegroundRole);
    Fmodel->setHeaderData(1, Qt::Horizontal, FNag1atram, Qt::ForegroundRole);
    viewport()->update();
}

// ---- codes of the side lists

QString TiniGrid::KodPola(const TopisIni& o)
{
    // The kind's letter plus the edit-method digit. Read-only adds 'R' and keeps the digit, so
    // kind 1 with method 0 gives "I0R". Otherwise a trailing '0' is dropped, and "C" becomes
    // empty, so a plain text row gives an empty code.
    QString s = KodyRodzaju.at(o.jakiePole);
    s += QChar(u'0' + o.metodaEdy);
    if (o.tylkoCzyt)
        return s + QLatin1Char('R');
    if (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    return s == QLatin1String("C") ? QString() : s;
}

void TiniGrid::CzytajKodPola(const QString& kod, TopisIni& o)
{
    const QString k = BezCudzyslowow(kod).toUpper();
    // Reverses KodPola, with unknown or missing letters and digits falling back to 0. For example,
    // "F2" gives kind 2 and method 2, writable. 'R' counts only in third place, so "IR" is not
    // read-only.
    const int r = k.isEmpty() ? 0 : KodyRodzaju.indexOf(k.at(0));
    o.jakiePole = static_cast<TrodzajWI>(r < 0 ? 0 : r);
    const int m = k.size() > 1 ? QStringLiteral("012").indexOf(k.at(1)) : 0;
    o.metodaEdy = static_cast<TedycjaWI>(m < 0 ? 0 : m);
    o.tylkoCzyt = k.size() > 2 && k.at(2) == QLatin1Char('R');
}

QString TiniGrid::TekstLenMinMax(const TopisIni& o)
{
    // Trailing zeros are dropped and inner ones kept as placeholders. For example, length 10 with
    // min 0 and max 0 gives "10", and all zeros give an empty text.
    QStringList czesci{IntNaStr(o.maxLength, 0, true), FloNaStr(o.wartMinim, true), FloNaStr(o.wartMaxim, true)};
    while (!czesci.isEmpty() && czesci.last() == QLatin1String("0"))
        czesci.removeLast();
    return czesci.join(QStringLiteral("  "));
}

void TiniGrid::CzytajLenMinMax(const QString& tekst, TopisIni& o)
{
    const QStringList c = BezCudzyslowow(tekst).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Missing parts read as 0. Runs of spaces, such as the double space TekstLenMinMax writes,
    // split as one separator.
    o.maxLength = c.size() > 0 ? StrNaInt(c[0]) : 0;
    o.wartMinim = c.size() > 1 ? StrNaFlo(c[1]) : 0;
    o.wartMaxim = c.size() > 2 ? StrNaFlo(c[2]) : 0;
}

QStringList TiniGrid::Boczna(const std::function<QString(const TopisIni&)>& tekst) const
{
    QStringList l;
    for (const TopisIni& o : Fopisy)
        l << o.Klucz + QLatin1Char('=') + tekst(o);
    return l;
}

void TiniGrid::UstawBoczna(const QStringList& linie, const std::function<void(const QString&, TopisIni&)>& czytaj)
{
    for (const QString& l : linie) {
        // Lines whose key matches no row are ignored. The text is everything after the first '=',
        // so it may contain '=' itself.
        const int r = WierszKlucza(l.section(QLatin1Char('='), 0, 0));
        if (r >= 0)
            czytaj(l.section(QLatin1Char('='), 1), Fopisy[static_cast<size_t>(r)]);
    }
    PoZmianieOpisow();
}

QStringList TiniGrid::X_JakiePole() const { return Boczna(KodPola); }
void TiniGrid::setX_JakiePole(const QStringList& w) { UstawBoczna(w, CzytajKodPola); }
QStringList TiniGrid::X_LenMinMax() const { return Boczna(TekstLenMinMax); }
void TiniGrid::setX_LenMinMax(const QStringList& w) { UstawBoczna(w, CzytajLenMinMax); }
QStringList TiniGrid::X_SekcjaIni() const
{
    return Boczna([](const TopisIni& o) { return o.sekcjaIni; });
}
void TiniGrid::setX_SekcjaIni(const QStringList& w)
{
    UstawBoczna(w, [](const QString& t, TopisIni& o) { o.sekcjaIni = BezCudzyslowow(t); });
}
QStringList TiniGrid::X_NaEkranie() const
{
    return Boczna([](const TopisIni& o) { return o.naEkranie; });
}
void TiniGrid::setX_NaEkranie(const QStringList& w)
{
    UstawBoczna(w, [](const QString& t, TopisIni& o) { o.naEkranie = BezCudzyslowow(t); });
}
QStringList TiniGrid::X_MaskaEdyc() const
{
    return Boczna([](const TopisIni& o) { return o.maskaEdyc; });
}
void TiniGrid::setX_MaskaEdyc(const QStringList& w)
{
    UstawBoczna(w, [](const QString& t, TopisIni& o) { o.maskaEdyc = BezCudzyslowow(t); });
}
QStringList TiniGrid::X_PickLista() const
{
    return Boczna([](const TopisIni& o) { return o.pickLista; });
}
void TiniGrid::setX_PickLista(const QStringList& w)
{
    UstawBoczna(w, [](const QString& t, TopisIni& o) { o.pickLista = BezCudzyslowow(t); });
}

void TiniGrid::PoZmianieOpisow()
{
    for (int r = 0; r < IleWierszy(); ++r) {
        // Caption rows are never editable. Every other row is, and read-only is left to its
        // editor.
        const bool edycja = Fopisy[static_cast<size_t>(r)].jakiePole != rWI_Kom;
        if (QStandardItem* it = Fmodel->item(r, 1))
            it->setEditable(edycja);
    }
    viewport()->update();
}

// ---- values

int TiniGrid::WierszKlucza(const QString& klucz) const
{
    // Linear search returning the first match. BudujGrid rejects duplicates, so there is at most
    // one.
    for (int r = 0; r < IleWierszy(); ++r)
        if (Fopisy[static_cast<size_t>(r)].Klucz == klucz)
            return r;
    return -1;
}

void TiniGrid::Uzupelnij(TopisIni& o) const
{
    switch (o.jakiePole) {
    case rWI_Int:
        // Default length 10 for integers and 15 for the Flo and Zlo kinds, used only when none is
        // given.
        if (o.maxLength == 0)
            o.maxLength = 10;
        break;
    case rWI_Flo:
    case rWI_Zlo:
        if (o.maxLength == 0)
            o.maxLength = 15;
        break;
    // Dates always get the fixed date mask, which replaces any mask given.
    case rWI_Dat: o.maskaEdyc = MaskaDaty; break;
    case rWI_Log: {
        const QStringList l = o.pickLista.split(QLatin1Char(';'));
        // A list with fewer than two choices, or a blank one, becomes the grid's false and true
        // words. Logical rows are always a read-only popup, with choice 0 as false and choice 1 as
        // true.
        if (l.size() < 2 || Przytnij(o.pickLista).isEmpty())
            o.pickLista = FlogFALSE + QLatin1Char(';') + FlogTRUE;
        o.metodaEdy = eWI_PopUp;
        o.tylkoCzyt = true;
        break;
    }
    case rWI_Kom:
        // Caption rows become simple, read-only rows.
        o.metodaEdy = eWI_Simple;
        o.tylkoCzyt = true;
        break;
    case rWI_Txt: break;
    }
}

QString TiniGrid::TekstWartosci(const TopisIni& o) const
{
    switch (o.jakiePole) {
    case rWI_Txt: return Przytnij(o.StrParam);
    case rWI_Int: return IntNaStr(o.IntParam, 0, FjawneZero);
    case rWI_Flo: return FloNaStr(o.FloParam, FjawneZero);
    case rWI_Zlo: return ZloNaStr(o.FloParam, 0, true, FjawneZero);
    case rWI_Dat: return DatNaStr(o.DatParam);
    case rWI_Log: {
        const QStringList l = o.pickLista.split(QLatin1Char(';'));
        // True shows the second choice and false the first. A missing choice gives empty text.
        return Przytnij(o.LogParam ? l.value(1) : l.value(0));
    }
    case rWI_Kom: break;
    }
    return {};
}

void TiniGrid::CzytajWartosc(int wiersz, TopisIni& o) const
{
    // Values come from parsing the cell text. Unparsable numbers become 0, and StrNaDat falls back
    // to 0 for dates.
    const QString t = Fmodel->item(wiersz, 1)->text();
    switch (o.jakiePole) {
    case rWI_Txt: o.StrParam = Przytnij(t); break;
    case rWI_Int:
        if (!StrNaIntWpisana(t, o.IntParam))
            o.IntParam = 0;
        break;
    case rWI_Flo:
    case rWI_Zlo:
        if (!StrNaFloWpisana(t, o.FloParam))
            o.FloParam = 0;
        break;
    case rWI_Dat: o.DatParam = StrNaDat(t, 0); break;
    // True only when the trimmed text equals the second choice. Any other text counts as false.
    case rWI_Log: o.LogParam = Przytnij(t) == Przytnij(o.pickLista.split(QLatin1Char(';')).value(1)); break;
    case rWI_Kom: break;
    }
}

void TiniGrid::BudujGrid(const TgrupaIni& Grupa)
{
    // Any refused editor is forgotten, since its row is about to be removed.
    FodmowaEdytor = nullptr;
    Fmodel->removeRows(0, Fmodel->rowCount());
    Fopisy.clear();
    for (const TopisIni& wej : Grupa) {
        // Only entries with no Obiekt become rows.
        if (wej.Obiekt != obBrak)
            continue;
        // Keys must be unique, because side lists and value lookups find rows by key.
        if (WierszKlucza(wej.Klucz) >= 0)
            throw EMojeBledy(QStringLiteral("Błąd obiektu \"TiniGrid\" - zdublowany klucz:  \"%1\"").arg(wej.Klucz));
        TopisIni o = wej;
        o.naEkranie = Przytnij(o.naEkranie);
        o.sekcjaIni = Przytnij(o.sekcjaIni);
        o.maskaEdyc = Przytnij(o.maskaEdyc);
        o.pickLista = Przytnij(o.pickLista);
        // Defaults are filled in after trimming, so blank texts count as empty.
        Uzupelnij(o);
        auto* klucz = new QStandardItem(o.Klucz);
        klucz->setEditable(false);
        auto* wartosc = new QStandardItem(TekstWartosci(o));
        Fmodel->appendRow({klucz, wartosc});
        Fopisy.push_back(o);
    }
    PoZmianieOpisow();
    // The grid starts on the first value cell, skipping a leading caption row when another row
    // follows.
    int pierwszy = 0;
    if (!Fopisy.empty() && Fopisy.front().jakiePole == rWI_Kom && Fopisy.size() > 1)
        pierwszy = 1;
    if (!Fopisy.empty())
        setCurrentIndex(Fmodel->index(pierwszy, 1));
    // Colours and the size hint are refreshed for the new rows.
    Przeladujkolory();
    updateGeometry();
}

void TiniGrid::WydajGrid(TgrupaIni& Grupa) const
{
    // One description per row, in row order, each with its current cell value.
    Grupa.clear();
    for (int r = 0; r < IleWierszy(); ++r)
        Grupa.push_back(WydajOpis(r));
}

void TiniGrid::WydajDane(TgrupaIni& Grupa) const
{
    // Only entries whose key has a row receive values. Other entries and all non-value fields are
    // left as they are.
    for (TopisIni& o : Grupa) {
        const int r = WierszKlucza(o.Klucz);
        if (r < 0)
            continue;
        TopisIni w = Fopisy[static_cast<size_t>(r)];
        CzytajWartosc(r, w);
        o.StrParam = w.StrParam;
        o.IntParam = w.IntParam;
        o.FloParam = w.FloParam;
        o.DatParam = w.DatParam;
        o.LogParam = w.LogParam;
    }
}

// -1 when there is no current cell.
int TiniGrid::WydajNrPar() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

TopisIni TiniGrid::WydajOpis(int NrPar) const
{
    // An out-of-range row, including -1 for an unknown key, gives a default-constructed
    // description.
    if (NrPar < 0 || NrPar >= IleWierszy())
        return {};
    TopisIni o = Fopisy[static_cast<size_t>(NrPar)];
    CzytajWartosc(NrPar, o);
    return o;
}

TopisIni TiniGrid::WydajOpis(const QString& klucz) const { return WydajOpis(WierszKlucza(klucz)); }

void TiniGrid::NotujWart(int NrPar, const TopisIni& opis)
{
    if (NrPar < 0 || NrPar >= IleWierszy())
        return;
    TopisIni o = Fopisy[static_cast<size_t>(NrPar)];
    // Caption rows hold no value. Only the five value fields come from opis. Kind, list and flags
    // stay the row's own, so the text is formatted by this row's rules.
    if (o.jakiePole == rWI_Kom)
        return;
    o.StrParam = opis.StrParam;
    o.IntParam = opis.IntParam;
    o.FloParam = opis.FloParam;
    o.DatParam = opis.DatParam;
    o.LogParam = opis.LogParam;
    Fmodel->item(NrPar, 1)->setText(TekstWartosci(o));
}

void TiniGrid::NotujWart(const TopisIni& opis) { NotujWart(WierszKlucza(opis.Klucz), opis); }

void TiniGrid::NotujWart(const TgrupaIni& Grupa)
{
    for (const TopisIni& o : Grupa)
        NotujWart(o);
}

void TiniGrid::CzytajIni(const QString& PathIni)
{
    // The current descriptions are the template CzytajGrupeIni fills. Its values then go back into
    // the cells by key.
    TgrupaIni g;
    WydajGrid(g);
    CzytajGrupeIni(PathIni, g);
    NotujWart(g);
}

void TiniGrid::ZapiszIni(const QString& PathIni)
{
    // Saves the descriptions together with their current cell values.
    TgrupaIni g;
    WydajGrid(g);
    ZapiszGrupeIni(PathIni, g);
}

// ---- typing and leaving

bool TiniGrid::PrzepuscKlawisz(int wiersz, const QString& tekst, int pozycja, int zaznaczone, QChar z) const
{
    if (wiersz < 0 || wiersz >= IleWierszy())
        return true;
    const TopisIni& o = OpisWiersza(wiersz);
    // A full field refuses further characters, counting selected text as replaced. For example,
    // with max 5, text "12345" and 2 characters selected, 3 < 5 lets the key through.
    if (o.maxLength > 0 && tekst.size() - zaznaczone >= o.maxLength)
        return false;
    if (!Liczbowy(o.jakiePole))
        return true;
    if (JestCyfra(z))
        return true;
    // A minus is allowed only at the start, only once, and only when the minimum is negative.
    if (z == QLatin1Char('-'))
        return pozycja == 0 && !tekst.contains(z) && o.wartMinim < 0;
    // The decimal separator is allowed only for non-integer kinds, never first, and only once.
    if (z == ZnakDziesietny())
        return o.jakiePole != rWI_Int && pozycja > 0 && !tekst.contains(z);
    // Any other character stays as typed and the leave check refuses it: a
    // letter dropped here would turn "48o6" silently into 486.
    return true;
}

QString TiniGrid::SprawdzWartosc(int wiersz, const QString& tekst) const
{
    const TopisIni& o = OpisWiersza(wiersz);
    // Returns the text reformatted by the row's kind. Text and caption rows come back unchanged.
    bool dobra = true;
    double v = 0;
    QString wynik = tekst;
    switch (o.jakiePole) {
    case rWI_Int: {
        int i = 0;
        dobra = StrNaIntWpisana(tekst, i);
        v = i;
        wynik = IntNaStr(i, 0, FjawneZero);
        break;
    }
    case rWI_Flo:
        dobra = StrNaFloWpisana(tekst, v);
        wynik = FloNaStr(v, FjawneZero);
        break;
    case rWI_Zlo:
        dobra = StrNaFloWpisana(tekst, v);
        wynik = ZloNaStr(v, 0, true, FjawneZero);
        break;
    case rWI_Dat:
        v = StrNaDat(tekst, ZnacznikZlejDaty);
        dobra = v != ZnacznikZlejDaty;
        wynik = DatNaStr(v);
        break;
    case rWI_Log: {
        const QStringList l = o.pickLista.split(QLatin1Char(';'));
        const QString t = Przytnij(tekst);
        // Logical text must be empty or one of the first two choices. Empty text becomes the
        // first, false, choice.
        dobra = t.isEmpty() || t == Przytnij(l.value(0)) || t == Przytnij(l.value(1));
        wynik = t.isEmpty() ? Przytnij(l.value(0)) : t;
        break;
    }
    case rWI_Txt:
    case rWI_Kom: break;
    }
    // The range is checked only when max > min, so equal limits, such as both 0, mean no range.
    // For dates v is the serial date.
    if (dobra && (Liczbowy(o.jakiePole) || o.jakiePole == rWI_Dat) && o.wartMaxim > o.wartMinim)
        dobra = v >= o.wartMinim && v <= o.wartMaxim;
    if (!dobra) {
        // With FerrorMsg the refusal is an exception with the message, and otherwise Przerwij is
        // called. commitData treats any exception as a refusal.
        if (FerrorMsg)
            throw EMojeBledy(QString::fromUtf8(NiepoprawnaWartosc));
        Przerwij();
    }
    return wynik;
}

void TiniGrid::commitData(QWidget* edytor)
{
    const int wiersz = edytor->property("wierszIni").toInt();
    // The row is read first, and an editor already refused commits nothing more.
    if (FodmowaEdytor == edytor)
        return; // already refused; its message has been shown
    // With checking on, only changed text is validated and replaced by its reformatted form.
    // Unchanged text returns without committing.
    if (FerrorTak && wiersz < IleWierszy()) {
        const QString tekst = TekstEdytora(edytor);
        if (tekst != Fmodel->item(wiersz, 1)->text()) {
            try {
                const QString wynik = SprawdzWartosc(wiersz, tekst);
                Fmodel->item(wiersz, 1)->setText(wynik);
                return;
            } catch (...) {
                // Marks the editor as refused. closeEditor then keeps it open, and currentChanged
                // opens no other editor.
                FodmowaEdytor = edytor;
                ObsluzWyjatekWejscia();
                // Deferred until the current close or move is done, then the cell and editor get
                // the focus back. The QPointer and mark check skip this if the editor died or was
                // already released, for example by Escape.
                QTimer::singleShot(0, this, [this, edytor = QPointer<QWidget>(edytor), wiersz] {
                    if (!edytor || FodmowaEdytor != edytor)
                        return;
                    FodmowaEdytor = nullptr;
                    setCurrentIndex(Fmodel->index(wiersz, 1));
                    edytor->setFocus(Qt::OtherFocusReason);
                });
                return;
            }
        }
        return;
    }
    QTableView::commitData(edytor);
}

void TiniGrid::closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint hint)
{
    // A refused value keeps its editor open; Escape still gives up.
    if (FodmowaEdytor == edytor && hint != QAbstractItemDelegate::RevertModelCache)
        return;
    // Escape on a refused editor clears the mark before the base closes it.
    if (FodmowaEdytor == edytor)
        FodmowaEdytor = nullptr;
    QTableView::closeEditor(edytor, hint);
}

void TiniGrid::currentChanged(const QModelIndex& biezacy, const QModelIndex& poprzedni)
{
    QTableView::currentChanged(biezacy, poprzedni);
    // While a refused editor is open, no new editor is started.
    if (FodmowaEdytor)
        return;
    // The editor is always shown in the value column, never on a caption row.
    if (isVisible() && biezacy.isValid() && biezacy.column() == 1 && biezacy.row() < IleWierszy() &&
        OpisWiersza(biezacy.row()).jakiePole != rWI_Kom)
        QTimer::singleShot(0, this, [this] { OtworzEdytor(); });
}

void TiniGrid::OtworzEdytor()
{
    const QModelIndex i = currentIndex();
    if (FodmowaEdytor || !isVisible() || !i.isValid() || i.column() != 1)
        return;
    // When no editor is open, one is started on the current value cell. The delegate gives none
    // for caption rows.
    if (state() != EditingState) {
        edit(i);
        return;
    }
    // An editor already open takes the focus the grid got.
    for (QWidget* w : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->property("wierszIni").isValid() && w->isVisible())
            w->setFocus(Qt::OtherFocusReason);
}

void TiniGrid::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    // Deferred so the editor opens or takes the focus after this focus change is done.
    QTimer::singleShot(0, this, [this] { OtworzEdytor(); });
}
