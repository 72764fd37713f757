#include "framework/ui/MojeGrid.h"

#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/ui/KlawiaturaX.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QHash>
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

Qt::Alignment Wyrownanie(TwyrownaniePola w)
{
    switch (w) {
    case TwyrownaniePola::Prawo: return Qt::AlignRight | Qt::AlignVCenter;
    case TwyrownaniePola::Srodek: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TwyrownaniePola::Lewo: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QString TekstEdytoraMojeGrid(QWidget* edytor)
{
    if (auto* e = qobject_cast<QLineEdit*>(edytor))
        return e->text();
    return {};
}

} // namespace

// ------------------------------------------------------------ the model

class TmodelZrodla : public QAbstractTableModel {
public:
    explicit TmodelZrodla(TmojeGrid* siatka) : QAbstractTableModel(siatka), Fsiatka(siatka) {}

    int rowCount(const QModelIndex& r = {}) const override { return r.isValid() ? 0 : Fwiersze; }
    int columnCount(const QModelIndex& r = {}) const override { return r.isValid() ? 0 : Fkolumny; }

    QVariant data(const QModelIndex& i, int rola) const override
    {
        TzrodloSiatki* z = Fsiatka->Zrodlo();
        const int pole = Fsiatka->PoleKolumny(i.column());
        if (!z || pole < 0 || !i.isValid())
            return {};
        switch (rola) {
        case Qt::DisplayRole: return z->TekstWyswietlany(i.row(), pole);
        case Qt::EditRole: return z->TekstEdycji(i.row(), pole);
        case Qt::TextAlignmentRole:
            return int(Wyrownanie(Fsiatka->Kolumny()[static_cast<size_t>(i.column())].wyrownanie));
        default: return {};
        }
    }

    QVariant headerData(int nr, Qt::Orientation o, int rola) const override
    {
        if (rola == Qt::DisplayRole) {
            if (o == Qt::Vertical)
                return nr == Fsiatka->Row() ? QStringLiteral(">") : QString();
            return Tytul(nr);
        }
        if (rola == Qt::TextAlignmentRole && o == Qt::Horizontal && nr < Fkolumny)
            return int(Wyrownanie(Fsiatka->Kolumny()[static_cast<size_t>(nr)].wyrownanie));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        TzrodloSiatki* z = Fsiatka->Zrodlo();
        const int pole = Fsiatka->PoleKolumny(i.column());
        if (z && pole >= 0 && !Fsiatka->TylkoOdczyt() && !z->ZrodloTylkoDoOdczytu() &&
            !z->OpisPolaSiatki(pole).tylkoDoOdczytu && !Fsiatka->Kolumny()[size_t(i.column())].tylkoOdczyt)
            f |= Qt::ItemIsEditable;
        return f;
    }

    QString Tytul(int kolumna) const
    {
        if (kolumna < 0 || kolumna >= Fkolumny)
            return {};
        const TkolumnaSiatki& k = Fsiatka->Kolumny()[static_cast<size_t>(kolumna)];
        if (!k.tytul.isEmpty())
            return k.tytul;
        const int pole = Fsiatka->PoleKolumny(kolumna);
        return pole >= 0 ? Fsiatka->Zrodlo()->OpisPolaSiatki(pole).etykieta : QString();
    }

    void Resetuj()
    {
        beginResetModel();
        TzrodloSiatki* z = Fsiatka->Zrodlo();
        Fwiersze = z ? z->IleWierszySiatki() : 0;
        Fkolumny = static_cast<int>(Fsiatka->Kolumny().size());
        endResetModel();
    }

    void ZmienionyWiersz(int wiersz)
    {
        if (wiersz >= 0 && wiersz < Fwiersze && Fkolumny > 0)
            emit dataChanged(index(wiersz, 0), index(wiersz, Fkolumny - 1));
    }

    void ZmienioneWszystkie()
    {
        if (Fwiersze > 0 && Fkolumny > 0)
            emit dataChanged(index(0, 0), index(Fwiersze - 1, Fkolumny - 1));
    }

    bool AktualnaLiczbaWierszy() const
    {
        TzrodloSiatki* z = Fsiatka->Zrodlo();
        return (z ? z->IleWierszySiatki() : 0) == Fwiersze;
    }

private:
    TmojeGrid* Fsiatka;
    int Fwiersze = 0;
    int Fkolumny = 0;
};

// ------------------------------------------------- moving to another cell

// Every move of the current cell (mouse, keys, code) passes here before it
// happens: an open editor gives its value first, then the dataset moves its
// cursor, posting a pending edit. A refusal keeps the cell.
class TwyborSiatki : public QItemSelectionModel {
public:
    TwyborSiatki(QAbstractItemModel* model, TmojeGrid* siatka) : QItemSelectionModel(model, siatka), Fsiatka(siatka) {}

    void setCurrentIndex(const QModelIndex& i, QItemSelectionModel::SelectionFlags polecenie) override
    {
        if (Fsiatka->Fsynchronizacja || i == currentIndex()) {
            QItemSelectionModel::setCurrentIndex(i, polecenie);
            return;
        }
        if (QWidget* e = Fsiatka->Fedytor.data()) {
            Fsiatka->commitData(e);
            if (!Fsiatka->MoznaOpuscic())
                return;
            Fsiatka->closeEditor(e, QAbstractItemDelegate::NoHint);
        }
        if (!Fsiatka->MoznaOpuscic())
            return;
        TzrodloSiatki* z = Fsiatka->Zrodlo();
        if (z && i.isValid() && i.row() != currentIndex().row()) {
            bool dobrze = false;
            Fsiatka->WstrzymajWejscie();
            // Leaving an edited row posts it, and the post may ask.
            if (z->StanZrodla() == TstanZrodla::Edycja || z->StanZrodla() == TstanZrodla::Wstawianie)
                Fsiatka->PrzejmijOczekujaceWejscie();
            const auto wznow = qScopeGuard([&] { Fsiatka->WznowWejscie(dobrze && z->BiezacyWiersz() == i.row()); });
            Strzez([&] {
                z->UstawBiezacyWiersz(i.row());
                dobrze = true;
            });
            if (!dobrze)
                return;
        }
        QItemSelectionModel::setCurrentIndex(i, polecenie);
    }

private:
    TmojeGrid* Fsiatka;
};

// ------------------------------------------------- input held during a move

namespace {

class TfiltrWejsciaMojeGrid : public QObject {
public:
    explicit TfiltrWejsciaMojeGrid(TmojeGrid* siatka, std::function<bool(QObject*, QEvent*)> zatrzymaj)
        : QObject(siatka), Fzatrzymaj(std::move(zatrzymaj))
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override { return Fzatrzymaj(o, e); }

private:
    std::function<bool(QObject*, QEvent*)> Fzatrzymaj;
};

// At a window system Qt drops a key reported to a window a modal window
// blocks before any event filter sees it: the keys the X server still reports
// to the grid's window after a question has come up, until it takes the
// keyboard, are taken here as the server sends them.
class TfiltrSerweraMojeGrid : public QAbstractNativeEventFilter {
public:
    explicit TfiltrSerweraMojeGrid(std::function<bool(const void*)> zatrzymaj) : Fzatrzymaj(std::move(zatrzymaj)) {}
    bool nativeEventFilter(const QByteArray& typ, void* komunikat, qintptr*) override
    {
        return typ == "xcb_generic_event_t" && Fzatrzymaj(komunikat);
    }

private:
    std::function<bool(const void*)> Fzatrzymaj;
};

bool ZdarzenieKlawisza(const QEvent* e) { return e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease; }

bool ZdarzeniePrzycisku(const QEvent* e)
{
    return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
           e->type() == QEvent::MouseButtonDblClick;
}

// A key a cell editor takes: text, Space, Backspace, Delete, the arrows, Home,
// End and Tab (with Shift or Ctrl where the editor uses them) and the editing
// shortcuts. Enter, Escape, the modifier keys alone, Alt combinations and the
// function keys are not the editor's.
bool KlawiszEdytoraKomorki(const QKeyEvent* k)
{
    const Qt::KeyboardModifiers m =
        k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: return !(m & ~(Qt::ShiftModifier | Qt::ControlModifier));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space: return !(m & ~Qt::ShiftModifier);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return false;
    default: break;
    }
    for (const QKeySequence::StandardKey s : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
                                              QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll})
        if (k->matches(s))
            return true;
    const QString tekst = k->text();
    return !tekst.isEmpty() && tekst.at(0).isPrint() && !(m & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A key typed into a question's window while the cursor moves that was meant
// for the clicked cell: a key the cell editor takes, in a window whose focus
// takes no text (a message box and its buttons), so that the cell ends as a
// plain editor would after the same keys. Only Enter ("OK"), Escape
// ("Anuluj"), a button's own shortcut (its mnemonic, with or without Alt, as
// a message box takes it) and a click answer the question; a window with a
// text field takes every key.
bool KlawiszDlaKomorki(QWindow* okno, const QKeyEvent* k)
{
    if (!KlawiszEdytoraKomorki(k))
        return false;
    if (QObject* fokus = okno->focusObject()) {
        QInputMethodQueryEvent pytanie(Qt::ImEnabled);
        QCoreApplication::sendEvent(fokus, &pytanie);
        if (pytanie.value(Qt::ImEnabled).toBool())
            return false;
    }
    if (QWidget* w = QApplication::activeModalWidget(); w && w->windowHandle() == okno &&
                                                        !(k->modifiers() & Qt::ControlModifier))
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            const QKeySequence skrot = b->shortcut();
            if (b->isVisible() && !skrot.isEmpty() && skrot[0].key() == k->key())
                return false;
        }
    return true;
}

} // namespace

// ------------------------------------------------------------ the cells

class TdelegatMojeGrid : public QStyledItemDelegate {
public:
    explicit TdelegatMojeGrid(TmojeGrid* siatka) : QStyledItemDelegate(siatka), Fsiatka(siatka) {}

    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem&, const QModelIndex& i) const override
    {
        auto* e = new QLineEdit(rodzic);
        e->setFrame(false);
        e->setAlignment(Wyrownanie(Fsiatka->Kolumny()[static_cast<size_t>(i.column())].wyrownanie));
        e->setProperty("wierszSiatki", i.row());
        e->setProperty("kolumnaSiatki", i.column());
        PrzypiszZrodlo(e, Fsiatka->Zrodlo());
        if (HakMenuKontekstowego)
            HakMenuKontekstowego(e);
        Fsiatka->Fedytor = e;
        return e;
    }

    void setEditorData(QWidget* edytor, const QModelIndex& i) const override
    {
        // The row repainted while the user types (the module recalculating
        // it, the dataset going into edit) never overwrites what was typed.
        if (auto* e = qobject_cast<QLineEdit*>(edytor); e && e->isModified())
            return;
        QStyledItemDelegate::setEditorData(edytor, i);
    }

    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override
    {
        // The grid writes through the dataset itself (commitData).
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcja, const QModelIndex& i) const override
    {
        const TrysowanieKomorki& rys = Fsiatka->Rysowanie();
        if (!rys) {
            QStyledItemDelegate::paint(p, opcja, i);
            return;
        }
        TopisKomorki k;
        k.kolumna = i.column();
        k.nazwaWiersza = Fsiatka->NazwaWiersza(i.row());
        k.wyrozniona = (opcja.state & (QStyle::State_Selected | QStyle::State_HasFocus)) ||
                       i.row() == Fsiatka->Row() || Fsiatka->selectionModel()->isRowSelected(i.row(), {});
        const TrysunekKomorki r = rys(k);
        if (r.kolorCzcionki) {
            p->save();
            p->fillRect(opcja.rect, Fsiatka->palette().color(QPalette::Base));
            p->setPen(*r.kolorCzcionki);
            p->drawText(opcja.rect.adjusted(2, 0, -2, 0), int(Wyrownanie(Fsiatka->Kolumny()[static_cast<size_t>(i.column())].wyrownanie)) | Qt::TextSingleLine,
                        i.data().toString());
            p->restore();
        } else {
            QStyledItemDelegate::paint(p, opcja, i);
        }
        if (r.ikona >= 0) {
            const int b = SkalujIkone(16, Fsiatka);
            const QPixmap obraz = Obrazki::IkoApli16().Obrazek(r.ikona, QSize(b, b));
            p->drawPixmap(opcja.rect.left() + 4, opcja.rect.top() + 1, obraz);
        }
    }

private:
    TmojeGrid* Fsiatka;
};

// ------------------------------------------------------------ the headers

class TnaglowekMojeGrid : public QHeaderView {
public:
    TnaglowekMojeGrid(Qt::Orientation o, TmojeGrid* siatka) : QHeaderView(o, siatka), Fsiatka(siatka)
    {
        setSectionsClickable(true);
        setHighlightSections(false);
    }

    // The width a section needs to show its whole title in the header's font.
    int SzerokoscTytulu(int nr) const
    {
        // Our own drawing leaves 2 pixels each side of the title.
        const QString t = model() ? model()->headerData(nr, orientation()).toString() : QString();
        return std::max(sectionSizeFromContents(nr).width(), fontMetrics().horizontalAdvance(t) + 4);
    }

    static void Tlo(TmojeGrid* s, QPainter* p, const QRect& r)
    {
        RysujTloStalejKomorki(*p, r, s->XautoGradient(), s->KolorStaly(), s->GradientPoczatek(), s->GradientKoniec());
    }

    static void Linia(TmojeGrid* s, QPainter* p, const QRect& r)
    {
        if (!s->XautoFixLinie())
            return;
        RysujLiniePodTytulem(*p, r);
    }

protected:
    void paintSection(QPainter* p, const QRect& r, int nr) const override
    {
        if (!r.isValid())
            return;
        if (!Fsiatka->WlasnyGradient() && Fsiatka->XautoFixKolor() == 0) {
            QHeaderView::paintSection(p, r, nr);
        } else {
            p->save();
            Tlo(Fsiatka, p, r);
            p->setPen(Fsiatka->palette().color(QPalette::WindowText));
            p->setBrush(Qt::NoBrush);
            p->setFont(font());
            if (orientation() == Qt::Vertical) {
                if (nr == Fsiatka->Row())
                    p->drawText(r, Qt::AlignCenter, QStringLiteral(">"));
            } else {
                const QString t = model()->headerData(nr, Qt::Horizontal).toString();
                const int w = model()->headerData(nr, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
                p->drawText(r.adjusted(2, 1, -2, -1), (w & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine, t);
            }
            p->restore();
        }
        if (orientation() == Qt::Horizontal) {
            p->save();
            Linia(Fsiatka, p, r);
            p->restore();
        }
    }

private:
    TmojeGrid* Fsiatka;
};

namespace {

// The corner over the indicator column looks like the titles.
class TnaroznikMojeGrid : public QObject {
public:
    explicit TnaroznikMojeGrid(TmojeGrid* siatka) : QObject(siatka), Fsiatka(siatka) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        auto* w = static_cast<QWidget*>(o);
        QPainter p(w);
        const QRect r = w->rect();
        if (Fsiatka->WlasnyGradient() || Fsiatka->XautoFixKolor() != 0)
            TnaglowekMojeGrid::Tlo(Fsiatka, &p, r);
        else
            p.fillRect(r, w->palette().color(QPalette::Button));
        TnaglowekMojeGrid::Linia(Fsiatka, &p, r);
        return true;
    }

private:
    TmojeGrid* Fsiatka;
};

} // namespace

// ------------------------------------------------------------ the grid

TmojeGrid::TmojeGrid(QWidget* rodzic) : QTableView(rodzic), Fmodel(new TmodelZrodla(this))
{
    setHorizontalHeader(new TnaglowekMojeGrid(Qt::Horizontal, this));
    setVerticalHeader(new TnaglowekMojeGrid(Qt::Vertical, this));
    QTableView::setModel(Fmodel);
    QItemSelectionModel* stary = selectionModel();
    setSelectionModel(new TwyborSiatki(Fmodel, this));
    delete stary;
    setItemDelegate(new TdelegatMojeGrid(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(SkalujWartosc(12, this));
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    if (auto* naroznik = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        naroznik->installEventFilter(new TnaroznikMojeGrid(this));
    Przeladujkolory();
}

TmojeGrid::~TmojeGrid()
{
    // The held-input filters watch the whole application, which outlives
    // this grid: they go first.
    ZdejmijFiltryWejscia();
    if (Fzrodlo && Fsluchacz)
        Fzrodlo->UsunSluchaczaZrodla(Fsluchacz);
}

void TmojeGrid::UstawZrodlo(TzrodloSiatki* zrodlo)
{
    if (Fzrodlo && Fsluchacz)
        Fzrodlo->UsunSluchaczaZrodla(Fsluchacz);
    Fsluchacz = 0;
    Fzrodlo = zrodlo;
    QObject::disconnect(FpolaczenieZrodla);
    // A dataset that goes first takes its rows with it.
    if (auto* obiekt = dynamic_cast<QObject*>(zrodlo))
        FpolaczenieZrodla = connect(obiekt, &QObject::destroyed, this, [this] {
            Fzrodlo = nullptr;
            Fsluchacz = 0;
            Resetuj();
        });
    if (Fzrodlo)
        Fsluchacz = Fzrodlo->DodajSluchaczaZrodla([this](TzmianaZrodla z) { PoZmianieZrodla(z); });
    if (!FkolumnyZadane)
        DomyslneKolumny();
    else
        UstawKolumny(std::vector<TkolumnaSiatki>(Fkolumny));
}

void TmojeGrid::DomyslneKolumny()
{
    std::vector<TkolumnaSiatki> k;
    if (Fzrodlo)
        for (int p = 0; p < Fzrodlo->IlePolSiatki(); ++p) {
            const TopisPolaSiatki o = Fzrodlo->OpisPolaSiatki(p);
            if (o.widoczne)
                k.push_back({o.nazwa, QString(), o.wyrownanie, 0});
        }
    UstawKolumny(k);
    FkolumnyZadane = false;
}

void TmojeGrid::UstawKolumny(const std::vector<TkolumnaSiatki>& kolumny)
{
    Fkolumny = kolumny;
    FkolumnyZadane = true;
    Resetuj();
    const int znak = QFontMetrics(font()).averageCharWidth();
    auto* naglowek = dynamic_cast<TnaglowekMojeGrid*>(horizontalHeader());
    if (naglowek)
        naglowek->ensurePolished();
    for (int k = 0; k < static_cast<int>(Fkolumny.size()); ++k) {
        int w = Fkolumny[static_cast<size_t>(k)].szerokosc;
        const int pole = PoleKolumny(k);
        if (w <= 0 && pole >= 0) {
            const TopisPolaSiatki o = Fzrodlo->OpisPolaSiatki(pole);
            const int znaki = std::max<int>(std::min(o.szerokosc > 0 ? o.szerokosc : 10, 60),
                                            static_cast<int>(o.etykieta.size()));
            w = znaki * znak + 8;
        }
        // A title is never cut: a column is at least as wide as its title.
        if (naglowek && (w > 0 || pole >= 0))
            w = std::max(w, naglowek->SzerokoscTytulu(k));
        if (w > 0)
            setColumnWidth(k, w);
    }
    PokazBiezacy();
}

int TmojeGrid::PoleKolumny(int kolumna) const
{
    if (!Fzrodlo || kolumna < 0 || kolumna >= static_cast<int>(FpolaKolumn.size()))
        return -1;
    return FpolaKolumn[static_cast<size_t>(kolumna)];
}

void TmojeGrid::ZnajdzPolaKolumn()
{
    // Fields are found by name once per layout, not per painted cell.
    FpolaKolumn.assign(Fkolumny.size(), -1);
    if (!Fzrodlo)
        return;
    QHash<QString, int> pola;
    for (int p = Fzrodlo->IlePolSiatki() - 1; p >= 0; --p)
        pola.insert(Fzrodlo->OpisPolaSiatki(p).nazwa.toUpper(), p);
    for (size_t k = 0; k < Fkolumny.size(); ++k)
        FpolaKolumn[k] = pola.value(Fkolumny[k].pole.toUpper(), -1);
}

void TmojeGrid::PoZmianieZrodla(TzmianaZrodla z)
{
    // The module recalculating the row being committed: the rows stay where
    // they are, so they are repainted; the editor is not pulled from under
    // the commit. Anything more waits until the editor has closed.
    if (Fzatwierdzanie && Fedytor) {
        if (z == TzmianaZrodla::Zamkniecie || z == TzmianaZrodla::Przewiniecie || !Fmodel->AktualnaLiczbaWierszy())
            FzaleglyReset = true;
        else
            Fmodel->ZmienioneWszystkie();
        verticalHeader()->viewport()->update();
        return;
    }
    switch (z) {
    case TzmianaZrodla::Wiersze:
    case TzmianaZrodla::Zamkniecie:
        Resetuj();
        return;
    case TzmianaZrodla::Przewiniecie: PokazBiezacy(); return;
    case TzmianaZrodla::Wartosci:
        if (!Fmodel->AktualnaLiczbaWierszy()) {
            Resetuj();
            return;
        }
        Fmodel->ZmienioneWszystkie();
        return;
    case TzmianaZrodla::Rekord:
    case TzmianaZrodla::Stan:
        if (!Fmodel->AktualnaLiczbaWierszy()) {
            Resetuj();
            return;
        }
        Fmodel->ZmienionyWiersz(Fzrodlo->BiezacyWiersz());
        verticalHeader()->viewport()->update();
        return;
    }
}

void TmojeGrid::Resetuj()
{
    // The reset takes the open editor away; it is no longer this grid's.
    FzaleglyReset = false;
    Fedytor = nullptr;
    Fodmowa = nullptr;
    ZnajdzPolaKolumn();
    Fmodel->Resetuj();
    PokazBiezacy();
}

void TmojeGrid::PokazBiezacy()
{
    const int w = Fzrodlo ? Fzrodlo->BiezacyWiersz() : -1;
    Fsynchronizacja = true;
    if (w >= 0 && w < Fmodel->rowCount()) {
        const int k = std::max(currentIndex().column(), 0);
        selectionModel()->setCurrentIndex(Fmodel->index(w, std::min(k, std::max(Fmodel->columnCount() - 1, 0))),
                                          QItemSelectionModel::ClearAndSelect);
    }
    Fsynchronizacja = false;
    verticalHeader()->viewport()->update();
}

int TmojeGrid::Row() const
{
    if (Fzrodlo)
        return Fzrodlo->BiezacyWiersz();
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int TmojeGrid::Col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

// ---- colours

void TmojeGrid::setXautoFixKolor(int w)
{
    FautoFixKolor = qBound(0, w, 2);
    Przeladujkolory();
}

void TmojeGrid::setXautoGradient(int w)
{
    FautoGradient = qBound(0, w, 50);
    Przeladujkolory();
}

void TmojeGrid::setXautoFixLinie(bool w)
{
    FautoFixLinie = w;
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

bool TmojeGrid::WlasnyGradient() const { return GradientSiatki(FautoGradient); }

void TmojeGrid::Przeladujkolory()
{
    if (FautoFixKolor > 0)
        FkolorStaly = KolorStylu(FautoFixKolor == 1 ? 24 : 25);
    else
        FkolorStaly = palette().color(QPalette::Button);
    KoloryStalychSiatki(FkolorStaly, FautoGradient, FgradPocz, FgradKon);
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
    viewport()->update();
}

// ---- services of the boards

bool TmojeGrid::RysujZnacznik(const QString& nazwaPola, QPainter& kanwa, const QRect& r, QStyle::State stan,
                              int kolumna)
{
    const int pole = PoleKolumny(kolumna);
    if (pole < 0)
        return false;
    const TopisPolaSiatki o = Fzrodlo->OpisPolaSiatki(pole);
    if (o.nazwa != nazwaPola || o.rodzaj != TrodzajPolaSiatki::Tekst)
        return false;
    const int wiersz = kanwa.device() == viewport() ? rowAt(r.center().y()) : Row();
    const bool tak = Fzrodlo->TekstWyswietlany(wiersz < 0 ? Row() : wiersz, pole) == QLatin1String("1");
    if ((stan & QStyle::State_HasFocus) && (stan & QStyle::State_Selected))
        kanwa.fillRect(r, palette().color(QPalette::Highlight));
    const auto s = [this](int n) { return SkalujWartosc(n, this); };
    const int b = s(13);
    const int x0 = r.left() + (r.right() - r.left() - b) / 2;
    const int y0 = r.top() + (r.bottom() - r.top() - b) / 2;
    if (kanwa.brush().style() != Qt::NoBrush)
        kanwa.fillRect(r, kanwa.brush());
    kanwa.save();
    kanwa.setRenderHint(QPainter::Antialiasing, false);
    kanwa.setBrush(Qt::NoBrush);
    kanwa.drawRect(x0, y0, b, b);
    if (tak)
        for (int d = 0; d < 2; ++d) {
            const QPoint p[] = {{x0 + s(1), y0 + s(5) + d}, {x0 + s(4), y0 + s(8) + d}, {x0 + s(5), y0 + s(8) + d},
                                {x0 + s(12), y0 + s(1) + d}};
            kanwa.drawPolyline(p, 4);
        }
    kanwa.restore();
    return true;
}

void TmojeGrid::OdswiezKolumne(int kolumna)
{
    const int n = Fmodel->columnCount();
    if (n < 2 || kolumna < 0 || kolumna >= n)
        return;
    const int obok = kolumna < n - 1 ? kolumna + 1 : kolumna - 1;
    const int w = std::max(currentIndex().row(), 0);
    try {
        setCurrentIndex(Fmodel->index(w, obok));
        setCurrentIndex(Fmodel->index(w, kolumna));
    } catch (...) {
    }
}

// ---- selected rows

int TmojeGrid::IleWybranych() const
{
    QSet<int> wiersze;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        wiersze.insert(i.row());
    return static_cast<int>(wiersze.size());
}

bool TmojeGrid::BiezacyWybrany() const
{
    const int w = Row();
    if (w < 0)
        return false;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        if (i.row() == w)
            return true;
    return false;
}

void TmojeGrid::UstawTylkoDoOdczytu(bool tylkoOdczyt)
{
    FtylkoOdczyt = tylkoOdczyt;
    viewport()->update();
}

void TmojeGrid::UstawPoleKolumny(int kolumna, const QString& nazwaPola)
{
    if (kolumna < 0)
        return;
    std::vector<TkolumnaSiatki> k = Fkolumny;
    if (static_cast<int>(k.size()) <= kolumna)
        k.resize(static_cast<size_t>(kolumna) + 1);
    k[static_cast<size_t>(kolumna)].pole = nazwaPola;
    FkolumnaNazwy = kolumna;
    UstawKolumny(k);
}

void TmojeGrid::UstawRysowanie(TrysowanieKomorki rysowanie)
{
    Frysowanie = std::move(rysowanie);
    viewport()->update();
}

QString TmojeGrid::NazwaWiersza(int wiersz) const
{
    const int pole = PoleKolumny(FkolumnaNazwy);
    return pole >= 0 ? Fzrodlo->TekstWyswietlany(wiersz, pole) : QString();
}

// ---- input held while the cursor moves

void TmojeGrid::WstrzymajWejscie()
{
    ++Fwstrzymanie;
    if (FfiltrWejscia)
        return;
    QWindow* okno = window()->windowHandle();
    if (!okno)
        return;
    FoknoWstrzymane = okno;
    FoknoZablokowane = false;
    FfiltrWejscia = new TfiltrWejsciaMojeGrid(this, [this](QObject* o, QEvent* e) { return ZatrzymajZdarzenie(o, e); });
    QCoreApplication::instance()->installEventFilter(FfiltrWejscia);
    FfiltrSerwera = std::make_unique<TfiltrSerweraMojeGrid>([this](const void* z) { return ZatrzymajKlawiszSerwera(z); });
    QCoreApplication::instance()->installNativeEventFilter(FfiltrSerwera.get());
}

void TmojeGrid::ZdejmijFiltryWejscia()
{
    if (FfiltrWejscia) {
        QCoreApplication::instance()->removeEventFilter(FfiltrWejscia);
        delete FfiltrWejscia;
        FfiltrWejscia = nullptr;
    }
    if (FfiltrSerwera) {
        QCoreApplication::instance()->removeNativeEventFilter(FfiltrSerwera.get());
        FfiltrSerwera.reset();
    }
    Fklawiatura.reset();
}

void TmojeGrid::Zatrzymaj(std::unique_ptr<QEvent> e)
{
    if (e->type() == QEvent::KeyPress)
        FwcisnieteZatrzymane.append(static_cast<const QKeyEvent*>(e.get())->key());
    else if (e->type() == QEvent::KeyRelease)
        FwcisnieteZatrzymane.removeOne(static_cast<const QKeyEvent*>(e.get())->key());
    Fzatrzymane.push_back(std::move(e));
}

bool TmojeGrid::ZatrzymajZdarzenie(QObject* odbiorca, QEvent* e)
{
    if (odbiorca == FoknoWstrzymane) {
        if (e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowUnblocked) {
            FoknoZablokowane = e->type() == QEvent::WindowBlocked;
            return false;
        }
        // Keys and mouse buttons (the release of the button that started the
        // move, a further click): what a window under a question would drop,
        // and nothing that could start another move before this one has
        // ended. The pointer's moves meanwhile are of no use afterwards.
        if (e->type() == QEvent::MouseMove)
            return true;
        if (!ZdarzenieKlawisza(e) && !ZdarzeniePrzycisku(e))
            return false;
        Zatrzymaj(std::unique_ptr<QEvent>(e->clone()));
        return true;
    }
    auto* okno = qobject_cast<QWindow*>(odbiorca);
    if (!okno || !ZdarzenieKlawisza(e))
        return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    if (e->type() == QEvent::KeyRelease) {
        // A key held on its press is held on its release, wherever it comes.
        if (!FwcisnieteZatrzymane.contains(k->key()))
            return false;
    } else if (okno->isVisible()) {
        // The question that stands keeps its own keys; the editing keys
        // were typed for the cell.
        if (okno != QGuiApplication::modalWindow() || !KlawiszDlaKomorki(okno, k))
            return false;
    }
    // (A window gone meanwhile is the question answered: what comes after
    // its answer follows the keys held before.)
    Zatrzymaj(std::unique_ptr<QEvent>(e->clone()));
    return true;
}

bool TmojeGrid::ZatrzymajKlawiszSerwera(const void* zdarzenie)
{
    if (Fklawiatura)
        Fklawiatura->Sledz(zdarzenie);
    if (!FoknoZablokowane || !FoknoWstrzymane || OknoKlawiszaX(zdarzenie) != FoknoWstrzymane->winId())
        return false;
    if (!Fklawiatura)
        Fklawiatura = std::make_unique<TklawiaturaX>();
    std::unique_ptr<QKeyEvent> k = Fklawiatura->Klawisz(zdarzenie);
    if (!k)
        return false;
    Zatrzymaj(std::move(k));
    return true;
}

void TmojeGrid::PrzejmijOczekujaceWejscie()
{
    // At a window system the click that starts the move comes together with
    // what was typed right after it: Qt holds it queued for the window and
    // would hand it out inside the loop of a question the post asks, to a
    // window the question blocks, which drops it. Handed out now, before the
    // post, it is held with the rest.
    if (!FfiltrWejscia || Fwstrzymanie != 1)
        return;
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}

void TmojeGrid::WznowWejscie(bool dotarl)
{
    if (Fwstrzymanie > 0)
        --Fwstrzymanie;
    // Keys typed for a row the cursor never reached would land in another
    // row's cell: they go.
    if (!dotarl)
        Fzatrzymane.erase(std::remove_if(Fzatrzymane.begin(), Fzatrzymane.end(),
                                         [](const std::unique_ptr<QEvent>& e) { return ZdarzenieKlawisza(e.get()); }),
                          Fzatrzymane.end());
    if (Fwstrzymanie > 0 || !FfiltrWejscia || FodtworzenieZaplanowane)
        return;
    // Given back once the event that moved the cursor has been handled whole;
    // whatever comes meanwhile queues up behind.
    FodtworzenieZaplanowane = true;
    QTimer::singleShot(0, this, [this] {
        FodtworzenieZaplanowane = false;
        OdtworzWejscie();
    });
}

void TmojeGrid::OdtworzWejscie()
{
    if (Fwstrzymanie > 0)
        return; // another move is under way; its end gives the input back
    ZdejmijFiltryWejscia();
    FwcisnieteZatrzymane.clear();
    while (!Fzatrzymane.empty()) {
        const std::unique_ptr<QEvent> e = std::move(Fzatrzymane.front());
        Fzatrzymane.pop_front();
        if (!FoknoWstrzymane)
            continue;
        QCoreApplication::sendEvent(FoknoWstrzymane, e.get());
        // A key that moved the cursor again: the rest waits for that move.
        if (FfiltrWejscia)
            return;
    }
}

// ---- mouse and editing

void TmojeGrid::mousePressEvent(QMouseEvent* e)
{
    QTableView::mousePressEvent(e);
    // A press whose move was refused (the question about the row left
    // answered "Anuluj") has still selected the cell it hit: the selection
    // goes back to the cell that stayed current.
    const QModelIndex trafiony = indexAt(e->position().toPoint());
    if (trafiony.isValid() && trafiony != currentIndex() && currentIndex().isValid() &&
        selectionModel()->isSelected(trafiony))
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    if (OnMouseDown)
        Strzez([&] { OnMouseDown(e); });
}

void TmojeGrid::commitData(QWidget* edytor)
{
    if (!Fzrodlo)
        return;
    const int wiersz = edytor->property("wierszSiatki").toInt();
    const int pole = PoleKolumny(edytor->property("kolumnaSiatki").toInt());
    if (pole < 0)
        return;
    const QString tekst = TekstEdytoraMojeGrid(edytor);
    if (wiersz != Fzrodlo->BiezacyWiersz()) {
        // The dataset went to another row under the open editor: the value
        // typed for the editor's row has nowhere to go, and the clerk is told.
        if (wiersz < 0 || wiersz >= Fzrodlo->IleWierszySiatki() || tekst == Fzrodlo->TekstEdycji(wiersz, pole))
            return;
        edytor->setProperty("wierszSiatki", -1); // told once
        try {
            throw EMojeBledy(QStringLiteral("Nie zapisano wpisanej wartości „%1”: w trakcie wpisywania bieżącym "
                                            "stał się inny wiersz.")
                                 .arg(tekst));
        } catch (...) {
            ObsluzWyjatekWejscia();
        }
        return;
    }
    // The same refused text again (the focus left for the message): no second message.
    if (Fodmowa == edytor && tekst == FodmowaTekst)
        return;
    if (tekst == Fzrodlo->TekstEdycji(wiersz, pole)) {
        Fodmowa = nullptr;
        return;
    }
    // The value goes in once; what the module does meanwhile waits for it.
    Fzatwierdzanie = true;
    const auto koniec = qScopeGuard([this] { Fzatwierdzanie = false; });
    try {
        const TopisPolaSiatki o = Fzrodlo->OpisPolaSiatki(pole);
        bool dobra = true;
        if (o.rodzaj == TrodzajPolaSiatki::Liczba) {
            double v = 0;
            dobra = StrNaFloWpisana(tekst, v);
        } else if (o.rodzaj == TrodzajPolaSiatki::Calkowita) {
            int v = 0;
            dobra = StrNaIntWpisana(tekst, v);
        } else if (o.rodzaj == TrodzajPolaSiatki::Data) {
            dobra = StrNaDat(tekst, -1) != -1;
        }
        if (!dobra)
            throw EMojeBledy(QString::fromUtf8(NiepoprawnaWartosc));
        if (Fzrodlo->StanZrodla() == TstanZrodla::Przegladanie)
            Fzrodlo->EdytujZrodlo();
        Fzrodlo->UstawTekstPola(pole, tekst);
        Fodmowa = nullptr;
    } catch (...) {
        Fodmowa = edytor;
        FodmowaTekst = tekst;
        ObsluzWyjatekWejscia();
        QTimer::singleShot(0, this, [edytor = QPointer<QWidget>(edytor)] {
            if (edytor)
                edytor->setFocus(Qt::OtherFocusReason);
        });
    }
}

bool TmojeGrid::ZatwierdzKomorke()
{
    QWidget* e = Fedytor.data();
    if (!e)
        return true;
    commitData(e);
    if (!MoznaOpuscic())
        return false;
    closeEditor(e, QAbstractItemDelegate::NoHint);
    return true;
}

void TmojeGrid::closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint hint)
{
    // A refused value keeps its editor open; Escape gives the value up.
    if (Fodmowa == edytor && hint != QAbstractItemDelegate::RevertModelCache)
        return;
    if (Fodmowa == edytor)
        Fodmowa = nullptr;
    if (Fedytor == edytor)
        Fedytor = nullptr;
    if (!FzaleglyReset) {
        QTableView::closeEditor(edytor, hint);
        return;
    }
    // The rows changed under the commit: the editor goes first, then the rows
    // are read again; no move to another cell.
    QTableView::closeEditor(edytor, QAbstractItemDelegate::NoHint);
    Resetuj();
}

std::vector<TkolumnaSiatki> KolumnySiatki(const TopisKolumnySiatki* od, const TopisKolumnySiatki* doKonca)
{
    std::vector<TkolumnaSiatki> kolumny;
    for (const TopisKolumnySiatki* k = od; k != doKonca; ++k) {
        TkolumnaSiatki c;
        c.pole = QString::fromUtf8(k->pole);
        if (k->tytul)
            c.tytul = QString::fromUtf8(k->tytul);
        kolumny.push_back(c);
    }
    return kolumny;
}
