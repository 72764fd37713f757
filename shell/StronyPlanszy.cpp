/*
 * Builds a board's tab pages from a table of TpoleStrony rows, one pass in row order. Each row is
 * compared only with the row before it: a new page caption opens a tab, and a new group caption
 * opens a frame, a column, a table line or a grid, depending on the layout. The row's control is
 * then put into whatever container is open. The builder's fields hold that open container between
 * rows. Every control a board must reach later is gathered into a TstronyZbudowane, which is moved
 * out to the caller once the last row is placed.
 */
#include "shell/StronyPlanszy.h"

#include "database/dostep/Pole.h"
#include "database/dostep/ZbiorDanych.h"
#include "framework/ui/OkienkaEdycji.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A flat button drawn in the link colour of the palette it inherits, which
// the window's style may change after the button is made.
class TprzyciskLinku : public QPushButton {
public:
    // Colouring at construction, not only on a later palette change, gives the link colour from
    // the first paint.
    explicit TprzyciskLinku(const QString& tekst) : QPushButton(tekst) { KolorLinku(); }

protected:
    // The base class runs first so that palette() already holds the new palette when the link
    // colour is copied.
    void changeEvent(QEvent* zdarzenie) override
    {
        QPushButton::changeEvent(zdarzenie);
        if (zdarzenie->type() == QEvent::PaletteChange)
            KolorLinku();
    }

private:
    // Copies the palette's Link colour onto ButtonText for the active and inactive groups; the
    // disabled group keeps its own text colour.
    void KolorLinku()
    {
        QPalette p = palette();
        bool zmiana = false;
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            if (p.color(g, QPalette::ButtonText) != p.color(g, QPalette::Link)) {
                p.setColor(g, QPalette::ButtonText, p.color(g, QPalette::Link));
                zmiana = true;
            }
        if (zmiana) // the change event of this call finds nothing to change
            setPalette(p);
    }
};

// A null pointer gives a null QString, so a row without a field or button name yields an empty
// object name.
QString Tekst(const char* t) { return t ? QString::fromUtf8(t) : QString(); }

// Null and "" compare equal here, so a group of nullptr following a group of "" counts as the same
// group and opens nothing new.
bool Rowne(const char* a, const char* b) { return qstrcmp(a ? a : "", b ? b : "") == 0; }

// Places one row at a time; the F fields hold the open page, form, table or grid between calls, so
// rows must come grouped by page and group.
class Tbudowniczy {
public:
    // Fwlasne is kept by reference, so the creator must outlive the builder; zbior may be null (no
    // dataset).
    Tbudowniczy(QTabWidget* strony, TukladStron uklad, const ZbiorDanych* zbior, const TtworcaKontrolki& wlasne)
        : Fstrony(strony), Fuklad(uklad), Fzbior(zbior), Fwlasne(wlasne)
    {
    }

    // Example: rows ("A","g1"), ("A","g1"), ("A","g2"), ("B","g1") open page A with group g1, add
    // to it, open g2, then open page B. After a page of its own, Fstrona is null, so the next row
    // always opens a new tab, even with the same caption.
    void Wiersz(const TpoleStrony& w)
    {
        if (w.pole && Fzbior)
            Fzbior->PoleONazwie(Tekst(w.pole)); // raises for a field the dataset does not have
        if (!Fstrona || !Rowne(w.strona, Fbiezaca->strona)) {
            NowaStrona(w);
            if (!Fstrona)
                return; // a page of its own
        } else if (!Rowne(w.grupa, Fbiezaca->grupa)) {
            if (Fuklad == TukladStron::Ramki)
                NowaRamka(w);
            else if (Fuklad == TukladStron::Kolumny)
                NowaKolumna(w);
            else
                NowaSiatka(w);
        }
        // Kept as the previous row for the next call's caption comparisons.
        Fbiezaca = &w;
        // In Kolumny, only rows of a table line go to Komorka; rows of the two columns and of
        // group "" go to Kontrolka.
        if (Fuklad == TukladStron::Siatki)
            KomorkaSiatki(w);
        else if (Fuklad == TukladStron::Kolumny && Flinia)
            Komorka(w);
        else
            Kontrolka(w);
    }

    TstronyZbudowane Wynik;

private:
    // A given label wins even when it is "", which means no label; without one, the dataset's
    // field description is used, and without a dataset the label is empty.
    QString EtykietaPola(const TpoleStrony& w) const
    {
        if (w.etykieta)
            return QString::fromUtf8(w.etykieta);
        return w.pole && Fzbior ? Fzbior->PoleONazwie(Tekst(w.pole))->Etykieta() : QString();
    }

    // Resets everything a page holds, then builds one of four page shapes. The tab index returned
    // by addTab keys the page's help topic.
    void NowaStrona(const TpoleStrony& w)
    {
        Fbiezaca = &w;
        Fforma = nullptr;
        Flinia = false;
        Ftabela = nullptr;
        Fkolumny[0] = Fkolumny[1] = nullptr;
        int indeks = -1;
        // A Notatki row is the whole page. Fstrona and Fbiezaca are cleared so Wiersz stops here
        // and the next row starts a fresh page.
        if (w.rodzaj == TrodzajKontrolki::Notatki) {
            auto* notatki = new QPlainTextEdit;
            notatki->setObjectName(Tekst(w.pole));
            indeks = Fstrony->addTab(notatki, Tekst(w.strona));
            Fstrona = nullptr;
            Fbiezaca = nullptr;
        } else if (Fuklad == TukladStron::Siatki && w.rodzaj == TrodzajKontrolki::Wlasna && !w.grupa) {
            QWidget* k = Wlasna(w);
            indeks = Fstrony->addTab(k, Tekst(w.strona));
            Fstrona = nullptr;
            Fbiezaca = nullptr;
        } else if (Fuklad == TukladStron::Siatki) {
            Fstrona = new QWidget;
            Fpion = new QVBoxLayout(Fstrona);
            Fpion->addStretch();
            indeks = Fstrony->addTab(Fstrona, Tekst(w.strona));
            NowaSiatka(w);
        } else if (Fuklad == TukladStron::Ramki) {
            auto* przewijana = new QScrollArea;
            przewijana->setWidgetResizable(true);
            Fstrona = new QWidget;
            Fpion = new QVBoxLayout(Fstrona);
            przewijana->setWidget(Fstrona);
            indeks = Fstrony->addTab(przewijana, Tekst(w.strona));
            NowaRamka(w);
        } else {
            // Two form columns side by side, weighted equally, then a stretch; Fgora counts what
            // is inserted above the columns (table, controls of group "").
            Fstrona = new QWidget;
            Fpion = new QVBoxLayout(Fstrona);
            auto* h = new QHBoxLayout;
            Fkolumny[0] = new QFormLayout;
            Fkolumny[1] = new QFormLayout;
            h->addLayout(Fkolumny[0], 1);
            h->addSpacing(12);
            h->addLayout(Fkolumny[1], 1);
            Fpion->addLayout(h);
            Fpion->addStretch(0);
            Fgora = 0;
            indeks = Fstrony->addTab(Fstrona, Tekst(w.strona));
            NowaKolumna(w);
        }
        // Only the row that opens the page is asked, and a temat of 0 records nothing.
        if (w.temat)
            Wynik.Tematy.insert(indeks, w.temat);
    }

    // A null or empty group opens no frame; Fforma stays null, so the next rows take
    // FormaNaStronie or NaStronie.
    void NowaRamka(const TpoleStrony& w)
    {
        Fforma = nullptr;
        if (!w.grupa || !*w.grupa)
            return;
        auto* g = new QGroupBox(QString::fromUtf8(w.grupa));
        Fforma = new QFormLayout(g);
        Fpion->addWidget(g);
    }

    // "<" and ">" pick a column, any other non-empty caption is a table line, and null or ""
    // leaves no form, so Kontrolka places the control on the page.
    void NowaKolumna(const TpoleStrony& w)
    {
        Flinia = false;
        Fforma = nullptr;
        if (Rowne(w.grupa, kKolumnaLewa))
            Fforma = Fkolumny[0];
        else if (Rowne(w.grupa, kKolumnaPrawa))
            Fforma = Fkolumny[1];
        else if (w.grupa && *w.grupa)
            NowaLinia(w);
    }

    // A line of the page's table, the table made with its first line.
    void NowaLinia(const TpoleStrony& w)
    {
        // Flinia sends the rows of this group to Komorka instead of Kontrolka.
        Flinia = true;
        if (!Ftabela) {
            Ftabela = new QGridLayout;
            Ftabela->setHorizontalSpacing(6);
            // Inserted at Fgora, above the columns, and Fgora moves on so later top items go below
            // the table. Row 0 stays free for the column captions, so the first line is row 1.
            Fpion->insertLayout(Fgora++, Ftabela);
            Fwiersz = 0;
        }
        ++Fwiersz;
        Fkolumna = 0;
        Ftabela->addWidget(new QLabel(QString::fromUtf8(w.grupa)), Fwiersz, 0);
    }

    // Cells take columns 1, 2, … of the line; column 0 holds the line's group title.
    void Komorka(const TpoleStrony& w)
    {
        const bool znacznik = w.rodzaj == TrodzajKontrolki::Znacznik;
        const int k = ++Fkolumna;
        // Captions come only from the first line's cells; the labels of later lines are not shown
        // as captions.
        if (Fwiersz == 1) {
            auto* n = new QLabel(QString::fromUtf8(w.etykieta));
            n->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            Ftabela->addWidget(n, 0, k);
            // The check boxes keep their width, the boxes share the rest.
            Ftabela->setColumnStretch(k, znacznik ? 0 : 1);
        }
        QWidget* kontrolka = nullptr;
        if (znacznik) {
            kontrolka = new QCheckBox;
        } else {
            auto* e = new QLineEdit;
            e->setMinimumWidth(40);
            if (w.rodzaj == TrodzajKontrolki::Wynik)
                Wynik.Wyniki.append(e);
            kontrolka = e;
        }
        kontrolka->setObjectName(Tekst(w.pole));
        // The field's own description names the box under its column caption.
        const QString opis = Fzbior ? Fzbior->PoleONazwie(Tekst(w.pole))->Etykieta() : Tekst(w.etykieta);
        kontrolka->setToolTip(opis);
        kontrolka->setAccessibleName(opis);
        // Check boxes are centred under their caption, while edit boxes fill their cell.
        Ftabela->addWidget(kontrolka, Fwiersz, k, znacznik ? Qt::AlignHCenter : Qt::Alignment());
    }

    // A frame of a page of grids; kNaStronie: none, the rows stand on the page.
    void NowaSiatka(const TpoleStrony& w)
    {
        // Clearing Fsiatka makes rows of kNaStronie go onto the page itself in KomorkaSiatki.
        Fsiatka = nullptr;
        if (Rowne(w.grupa, kNaStronie))
            return;
        auto* g = new QGroupBox(Tekst(w.grupa));
        Fsiatka = new QGridLayout(g);
        // Column 1, the control, takes the spare width; the label in column 0 and the button in
        // column 2 keep their size.
        Fsiatka->setColumnStretch(1, 1);
        Fpion->insertWidget(Fpion->count() - 1, g); // above the page's closing stretch
        Fwiersz = 0;
    }

    // No creator, or a creator that returns null, places nothing. A name set by the creator is
    // kept; otherwise `przycisk` names the control. Two rows with the same name leave the later
    // control in Wlasne.
    QWidget* Wlasna(const TpoleStrony& w)
    {
        QWidget* k = Fwlasne ? Fwlasne(w) : nullptr;
        if (!k)
            return nullptr;
        if (w.przycisk && k->objectName().isEmpty())
            k->setObjectName(Tekst(w.przycisk));
        Wynik.Wlasne.insert(Tekst(w.przycisk), k);
        return k;
    }

    // The control of an Okienko, Opis or Radia row.
    QWidget* Typowana(const TpoleStrony& w)
    {
        if (w.rodzaj == TrodzajKontrolki::Opis) {
            auto* l = new QLabel(Tekst(w.etykieta));
            l->setWordWrap(true);
            return l;
        }
        if (w.rodzaj == TrodzajKontrolki::Radia) {
            auto* g = new QGroupBox(Tekst(w.etykieta));
            g->setObjectName(Tekst(w.pole));
            auto* pion = new QVBoxLayout(g);
            // One radio button per line: opcje "Tak\nNie" gives two buttons.
            for (const QString& o : Tekst(w.opcje).split(u'\n'))
                pion->addWidget(new QRadioButton(o, g));
            return g;
        }
        TokienkoBaza* e = nullptr;
        // The switch names every TtypOkienka value, so e is never null below.
        switch (w.typ) {
        case TtypOkienka::Data: e = new TokienkoData; break;
        case TtypOkienka::Calkowita: e = new TokienkoLong; break;
        case TtypOkienka::Dziesietna: e = new TokienkoFloat; break;
        case TtypOkienka::Tekst:
        case TtypOkienka::Staly: e = new TokienkoTekst; break;
        }
        // A dlugosc of 0 leaves the box's own limit.
        if (w.dlugosc > 0)
            e->setMaxLength(w.dlugosc);
        if (w.typ == TtypOkienka::Staly) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        e->setObjectName(Tekst(w.pole));
        return e;
    }

    // A push button beside a grid's control; "..." keeps the width of its dots.
    QPushButton* GuzikObok(const TpoleStrony& w)
    {
        auto* b = new QPushButton(w.tekstPrzycisku ? Tekst(w.tekstPrzycisku) : QStringLiteral("..."));
        b->setObjectName(Tekst(w.przycisk));
        // The fixed width is four dots' advance plus 8 pixels, so a "..." button stays narrow and
        // does not take grid width.
        if (b->text() == QLatin1String("..."))
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 8);
        if (w.podpowiedz)
            b->setToolTip(Tekst(w.podpowiedz));
        Wynik.Przyciski.insert(b->objectName(), b);
        return b;
    }

    // A row of a page of grids: label, control and button beside in its frame's
    // grid; a check box, note or radio frame across it; on the page itself
    // outside a frame.
    void KomorkaSiatki(const TpoleStrony& w)
    {
        QWidget* k = nullptr;
        // wzdluz: the control spans all three grid columns with no separate label.
        bool wzdluz = true;
        switch (w.rodzaj) {
        case TrodzajKontrolki::Znacznik:
            k = new QCheckBox(EtykietaPola(w));
            k->setObjectName(Tekst(w.pole));
            break;
        case TrodzajKontrolki::Opis:
        case TrodzajKontrolki::Radia: k = Typowana(w); break;
        case TrodzajKontrolki::Informacja: {
            auto* l = new QLabel(QStringLiteral("<a href=\"#\">") + Tekst(w.etykieta).toHtmlEscaped() +
                                 QStringLiteral("</a>"));
            // The counter is shared with Kontrolka, so unnamed links are numbered LabInfo1,
            // LabInfo2, … across the whole build.
            l->setObjectName(w.przycisk ? Tekst(w.przycisk) : QStringLiteral("LabInfo%1").arg(++FileInformacji));
            // The row's address is kept in the result, so the table must outlive the use of
            // Informacje.
            Wynik.Informacje.append({l, &w});
            if (Fsiatka) {
                // In columns 1 and 2 only, so the link lines up with the controls, not the labels.
                Fsiatka->addWidget(l, Fwiersz++, 1, 1, 2); // under the controls
                return;
            }
            k = l;
            break;
        }
        case TrodzajKontrolki::Wlasna:
            k = Wlasna(w);
            // A Wlasna row with a label gets label and control in separate columns; without one it
            // spans the grid.
            wzdluz = !w.etykieta || !*w.etykieta;
            break;
        // Every other kind, Edycja and the button kinds included, becomes the typed edit box of
        // w.typ.
        default:
            k = Typowana(w);
            wzdluz = false;
            break;
        }
        if (!k)
            return;
        if (!Fsiatka) {
            Fpion->insertWidget(Fpion->count() - 1, k);
            return;
        }
        if (wzdluz) {
            Fsiatka->addWidget(k, Fwiersz++, 0, 1, 3);
            return;
        }
        const QString etykieta = EtykietaPola(w);
        if (!etykieta.isEmpty())
            Fsiatka->addWidget(new QLabel(etykieta), Fwiersz, 0);
        Fsiatka->addWidget(k, Fwiersz, 1);
        // A Wlasna row's przycisk is its own name, not a button beside it.
        if (w.przycisk && w.rodzaj != TrodzajKontrolki::Wlasna)
            Fsiatka->addWidget(GuzikObok(w), Fwiersz, 2);
        ++Fwiersz;
    }

    // Not registered here: a Wybor button goes to PrzyciskiList, every other to Przyciski, by the
    // caller.
    QToolButton* PrzyciskObok(const TpoleStrony& w)
    {
        auto* b = new QToolButton;
        b->setObjectName(Tekst(w.przycisk));
        b->setText(w.tekstPrzycisku ? QString::fromUtf8(w.tekstPrzycisku) : QStringLiteral("..."));
        if (w.podpowiedz)
            b->setToolTip(QString::fromUtf8(w.podpowiedz));
        return b;
    }

    // A row of the form holding the control and what stands beside it.
    QHBoxLayout* Obok(const QString& etykieta, QWidget* pierwszy)
    {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(pierwszy, 1);
        Fforma->addRow(etykieta, w);
        return h;
    }

    // On the page itself: under the frames, or across the top of the columns.
    void NaStronie(QWidget* k)
    {
        // Kolumny inserts at Fgora with stretch 1, above the columns; Ramki appends under the
        // frames.
        if (Fuklad == TukladStron::Ramki)
            Fpion->addWidget(k);
        else
            Fpion->insertWidget(Fgora++, k, 1);
    }

    // Rows with no form open stand on the page itself.
    void Wiersz(const QString& etykieta, QWidget* k)
    {
        if (Fforma)
            Fforma->addRow(etykieta, k);
        else
            NaStronie(k);
    }

    // Shared by the three button kinds: name, tip, registration, and a row without a label.
    template<class T>
    T* Przycisk(const TpoleStrony& w, T* b)
    {
        b->setObjectName(Tekst(w.przycisk));
        if (w.podpowiedz)
            b->setToolTip(QString::fromUtf8(w.podpowiedz));
        Wynik.Przyciski.insert(b->objectName(), b);
        Wiersz(QString(), b);
        return b;
    }

    // A field's row of group "" on a framed page stands in a form of its own
    // on the page, under the frames before it.
    void FormaNaStronie()
    {
        // Made once per run of group "" on a framed page; NowaRamka clears Fforma at the next
        // group, so consecutive rows of that run share one form.
        if (Fforma || Fuklad != TukladStron::Ramki)
            return;
        Fforma = new QFormLayout;
        Fpion->addLayout(Fforma);
    }

    void Kontrolka(const TpoleStrony& w)
    {
        // These kinds address Fforma directly; Okienko makes its own call below, and the rest go
        // through Wiersz, which can fall back to the page.
        if (w.rodzaj == TrodzajKontrolki::Edycja || w.rodzaj == TrodzajKontrolki::Wynik ||
            w.rodzaj == TrodzajKontrolki::Wybor || w.rodzaj == TrodzajKontrolki::Znacznik ||
            w.rodzaj == TrodzajKontrolki::Etykieta ||
            (w.rodzaj == TrodzajKontrolki::Wlasna && w.etykieta && *w.etykieta))
            FormaNaStronie();
        switch (w.rodzaj) {
        case TrodzajKontrolki::Edycja:
        case TrodzajKontrolki::Wynik:
        case TrodzajKontrolki::Wybor: {
            auto* e = new QLineEdit;
            e->setObjectName(Tekst(w.pole));
            if (w.rodzaj == TrodzajKontrolki::Wynik)
                Wynik.Wyniki.append(e);
            if (!w.przycisk) {
                Fforma->addRow(EtykietaPola(w), e);
                return;
            }
            QToolButton* b = PrzyciskObok(w);
            Obok(EtykietaPola(w), e)->addWidget(b);
            if (w.rodzaj == TrodzajKontrolki::Wybor) {
                // The vectors are indexed by list number: lista 3 on empty vectors gives four
                // slots, with slots 0 to 2 left null until their rows come.
                const auto i = static_cast<size_t>(w.lista);
                if (Wynik.PrzyciskiList.size() <= i) {
                    Wynik.PrzyciskiList.resize(i + 1);
                    Wynik.EdycjeList.resize(i + 1);
                }
                Wynik.PrzyciskiList[i] = b;
                Wynik.EdycjeList[i] = e;
            } else {
                Wynik.Przyciski.insert(b->objectName(), b);
            }
            return;
        }
        case TrodzajKontrolki::Znacznik: {
            auto* c = new QCheckBox(EtykietaPola(w));
            c->setObjectName(Tekst(w.pole));
            // Columns hold a check box in a row of its own, as a row with a button.
            if (!w.przycisk && Fuklad == TukladStron::Ramki) {
                Fforma->addRow(QString(), c);
                return;
            }
            // Outside Ramki the check box goes into a container even with no button, so it does
            // not sit in the label column.
            QHBoxLayout* h = Obok(QString(), c);
            if (w.przycisk) {
                QToolButton* b = PrzyciskObok(w);
                Wynik.Przyciski.insert(b->objectName(), b);
                h->addWidget(b);
            }
            return;
        }
        case TrodzajKontrolki::Etykieta: {
            auto* l = new QLabel;
            l->setObjectName(Tekst(w.pole));
            if (!w.przycisk) {
                Fforma->addRow(EtykietaPola(w), l);
                return;
            }
            // The button stands before the label, and the label takes the remaining width.
            auto* kontener = new QWidget;
            auto* h = new QHBoxLayout(kontener);
            h->setContentsMargins(0, 0, 0, 0);
            QToolButton* b = PrzyciskObok(w);
            Wynik.Przyciski.insert(b->objectName(), b);
            h->addWidget(b);
            h->addWidget(l, 1);
            Fforma->addRow(QString(), kontener);
            return;
        }
        case TrodzajKontrolki::Notatki: return; // a page of its own
        case TrodzajKontrolki::Okienko: {
            FormaNaStronie();
            QWidget* e = Typowana(w);
            if (!w.przycisk) {
                Fforma->addRow(EtykietaPola(w), e);
                return;
            }
            QToolButton* b = PrzyciskObok(w);
            Wynik.Przyciski.insert(b->objectName(), b);
            Obok(EtykietaPola(w), e)->addWidget(b);
            return;
        }
        case TrodzajKontrolki::Opis:
        case TrodzajKontrolki::Radia: Wiersz(QString(), Typowana(w)); return;
        case TrodzajKontrolki::Przycisk: {
            auto* b = new QToolButton;
            b->setText(Tekst(w.etykieta));
            Przycisk(w, b);
            return;
        }
        case TrodzajKontrolki::Guzik: Przycisk(w, new QPushButton(Tekst(w.etykieta))); return;
        case TrodzajKontrolki::Link: {
            // A button that reads as the window's other links: the style's
            // link colour, underlined, on a flat face.
            auto* b = Przycisk(w, new TprzyciskLinku(Tekst(w.etykieta)));
            b->setFlat(true);
            b->setCursor(Qt::PointingHandCursor);
            QFont czcionka = b->font();
            czcionka.setUnderline(true);
            b->setFont(czcionka);
            return;
        }
        case TrodzajKontrolki::Informacja: {
            auto* l = new QLabel(QStringLiteral("<a href=\"#\">") + Tekst(w.etykieta).toHtmlEscaped() +
                                 QStringLiteral("</a>"));
            l->setObjectName(w.przycisk ? Tekst(w.przycisk) : QStringLiteral("LabInfo%1").arg(++FileInformacji));
            Wynik.Informacje.append({l, &w});
            Wiersz(QString(), l);
            return;
        }
        case TrodzajKontrolki::Wlasna: {
            QWidget* k = Wlasna(w);
            if (!k)
                return;
            // Placed in the form, or on the page when no form is open.
            Wiersz(w.etykieta ? QString::fromUtf8(w.etykieta) : QString(), k);
            return;
        }
        }
    }

    QTabWidget* Fstrony;
    TukladStron Fuklad;
    const ZbiorDanych* Fzbior;
    const TtworcaKontrolki& Fwlasne;
    const TpoleStrony* Fbiezaca = nullptr;
    QWidget* Fstrona = nullptr;
    QVBoxLayout* Fpion = nullptr;
    QFormLayout* Fforma = nullptr;
    QFormLayout* Fkolumny[2] = {};
    QGridLayout* Ftabela = nullptr;
    QGridLayout* Fsiatka = nullptr;
    bool Flinia = false;
    int Fgora = 0;
    int Fwiersz = 0;
    int Fkolumna = 0;
    int FileInformacji = 0;
};

} // namespace

// Looks only at QLabel children of the control's parent whose buddy is the control, which
// QFormLayout::addRow sets for its text labels. The grid labels of Siatki pages have no buddy and
// are not found.
QLabel* EtykietaKontrolki(const QWidget* kontrolka)
{
    if (!kontrolka || !kontrolka->parentWidget())
        return nullptr;
    for (QLabel* l : kontrolka->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->buddy() == kontrolka)
            return l;
    return nullptr;
}

// Labels not given come from the dataset, and each field name is checked against it before its row
// is placed.
TstronyZbudowane BudujStronyPlanszy(QTabWidget* strony, std::span<const TpoleStrony> tabela, TukladStron uklad,
                                     const ZbiorDanych& zbior, const TtworcaKontrolki& wlasne)
{
    Tbudowniczy b(strony, uklad, &zbior, wlasne);
    for (const TpoleStrony& w : tabela)
        b.Wiersz(w);
    // The builder is discarded, so its result is moved out rather than copied.
    return std::move(b.Wynik);
}

// With no dataset, field names are not checked, and labels come only from the rows.
TstronyZbudowane BudujStronyPlanszy(QTabWidget* strony, std::span<const TpoleStrony> tabela, TukladStron uklad,
                                     const TtworcaKontrolki& wlasne)
{
    Tbudowniczy b(strony, uklad, nullptr, wlasne);
    for (const TpoleStrony& w : tabela)
        b.Wiersz(w);
    return std::move(b.Wynik);
}
