/*
 * Shows a modal list of people from a personnel packet, lets the user find one by typing, and
 * hands the chosen person back as a Tgodnosc. The list holds the records of one view (active,
 * archive or all), and Fspis maps each list row back to its index in the packet's records, so
 * every lookup goes through it. The constructor decides from the scope which views may be chosen,
 * lists the start view and selects the given person. After that, toggling a view rebuilds the list
 * and each edit of the search box moves the selection.
 */
#include "shell/WyborOsoby.h"

#include "database/ModulKadry.h"
#include "framework/core/PorzadekPL.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Surname, first name and mark joined by blanks.
QString Opis(const Tgodnosc& g)
{
    return QString(g.nazwisko + QLatin1Char(' ') + g.imie + QLatin1Char(' ') + g.cecha).trimmed();
}

bool Zaczyna(const QString& tekst, const QString& poczatek)
{
    // Case-insensitive prefix test through UpperPL. An empty start matches any text, so the empty
    // parts of a search exclude nobody.
    return UpperPL(tekst).startsWith(UpperPL(poczatek));
}

// A small figure: pink for a woman, blue for a man.
QIcon Postac(bool kobieta)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(Qt::NoPen);
    m.setBrush(kobieta ? QColor(0xD0, 0x40, 0x80) : QColor(0x30, 0x60, 0xC0));
    m.drawEllipse(QRectF(5, 1, 6, 6));
    if (kobieta)
        m.drawPolygon(QPolygonF({QPointF(8, 7), QPointF(3, 15), QPointF(13, 15)}));
    else
        m.drawRect(QRectF(4, 8, 8, 7));
    return QIcon(p);
}

// The whole view takes every record, the archive view only records with ToArchiwum set, and the
// active view only those without it.
bool NaleziDoWidoku(const TrekordKadr& r, int widok)
{
    return widok == TDefOsobaKadr::wCalosc || r.ToArchiwum == (widok == TDefOsobaKadr::wArchiwum);
}

} // namespace

TDefOsobaKadr::TDefOsobaKadr(QWidget* wlasciciel, const TPaczkaKadrowa& paczka, int zakres, const Tgodnosc& wstepna)
    : QDialog(wlasciciel), Fpaczka(paczka)
{
    setObjectName(QStringLiteral("TDefOsobaKadr"));
    setWindowTitle(QStringLiteral(" Wybierz nazwisko i imię z kadr"));
    UstawTematPomocy(this, TematBezPomocy);
    // Scopes outside 1..3 are clamped: 0 becomes 1 and 7 becomes 3.
    zakres = std::clamp(zakres, 1, 3);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QStringLiteral("Szukaj  –  wpisz kilka liter naz-\nwiska.  Imię oddziel średnikiem."), this));
    EdySzukaj = new QLineEdit(this);
    EdySzukaj->setObjectName(QStringLiteral("EdySzukaj"));
    uklad->addWidget(EdySzukaj);
    uklad->addWidget(new QLabel(QStringLiteral("Pełny opis osoby"), this));
    cLista = new QListWidget(this);
    cLista->setObjectName(QStringLiteral("cLista"));
    cLista->setUniformItemSizes(true);
    uklad->addWidget(cLista, 1);

    auto* ramka = new QGroupBox(QStringLiteral("Zakres:"), this);
    auto* radio = new QHBoxLayout(ramka);
    rbKadry = new QRadioButton(QStringLiteral("Kadry"), ramka);
    rbArchiw = new QRadioButton(QStringLiteral("Archiwum"), ramka);
    rbCalosc = new QRadioButton(QStringLiteral("Całość"), ramka);
    for (QRadioButton* r : {rbKadry, rbArchiw, rbCalosc})
        radio->addWidget(r);
    uklad->addWidget(ramka);

    const TprzyciskiOkAnuluj przyciski = DodajPrzyciskiOkAnuluj(uklad, this);
    BtnOk = przyciski.ok;
    BtnAnuluj = przyciski.anuluj;
    resize(360, 420);

    // The start view: for both, where the preselected person is kept.
    int widok = zakres;
    // With the whole scope the list still opens on one part. It opens on the archive only when the
    // first record matching the preselected person is archived, and otherwise on the active part.
    if (zakres == wCalosc) {
        widok = wKadry;
        for (const TrekordKadr& r : Fpaczka.aRekordy())
            if (wstepna.Istnieje() && r.Godnosc.TaSama(wstepna)) {
                if (r.ToArchiwum)
                    widok = wArchiwum;
                break;
            }
    }
    // An active-only scope disables the archive and whole buttons, and an archive-only scope
    // disables the active and whole ones.
    rbKadry->setEnabled(zakres != wArchiwum);
    rbArchiw->setEnabled(zakres != wKadry);
    rbCalosc->setEnabled(zakres == wCalosc);
    {
        QRadioButton* start = widok == wKadry ? rbKadry : widok == wArchiwum ? rbArchiw : rbCalosc;
        const QSignalBlocker b(start);
        start->setChecked(true);
    }
    Listuj(widok);
    // Selects the preselected person in the view just listed; with an empty surname, row 0 stays
    // current.
    Szukaj(wstepna);

    const std::pair<QRadioButton*, int> widoki[] = {{rbKadry, wKadry}, {rbArchiw, wArchiwum}, {rbCalosc, wCalosc}};
    for (const auto& [r, w] : widoki)
        PolaczStrzezone(r, &QRadioButton::toggled, this, [this, w = w](bool tak) {
            if (tak)
                Listuj(w);
        });
    PolaczStrzezone(EdySzukaj, &QLineEdit::textChanged, this, [this](const QString& t) { SzukajTekstu(t); });
    PolaczStrzezone(BtnOk, &QPushButton::clicked, this, [this] { accept(); });
    PolaczStrzezone(BtnAnuluj, &QPushButton::clicked, this, [this] { reject(); });
    PolaczStrzezone(cLista, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { accept(); });
}

void TDefOsobaKadr::Listuj(int widok)
{
    Fwidok = widok;
    cLista->clear();
    Fspis.clear();
    const auto& rekordy = Fpaczka.aRekordy();
    for (int i = 0; i < static_cast<int>(rekordy.size()); ++i) {
        const TrekordKadr& r = rekordy[static_cast<std::size_t>(i)];
        if (!NaleziDoWidoku(r, widok))
            continue;
        // Fspis grows in step with the rows, so row n shows record Fspis[n].
        Fspis.push_back(i);
        auto* poz = new QListWidgetItem(Opis(r.Godnosc), cLista);
        if (r.Godnosc.Istnieje())
            poz->setIcon(Postac(r.Kobieta));
    }
    // A view change selects row 0; the text in the search box is not applied again.
    if (!Fspis.empty())
        cLista->setCurrentRow(0);
}

void TDefOsobaKadr::Szukaj(const Tgodnosc& szukana)
{
    Tgodnosc s = szukana;
    s.nazwisko = s.nazwisko.trimmed();
    s.imie = s.imie.trimmed();
    s.cecha = s.cecha.trimmed();
    if (s.nazwisko.isEmpty())
        return;
    const QString calosc = Opis(s);
    const auto& rekordy = Fpaczka.aRekordy();
    for (int n = 0; n < static_cast<int>(Fspis.size()); ++n) {
        const Tgodnosc& g = rekordy[static_cast<std::size_t>(Fspis[static_cast<std::size_t>(n)])].Godnosc;
        // The whole text, or each name by its own start ("Now;J").
        const bool poCzesciach = Zaczyna(g.nazwisko, s.nazwisko) && Zaczyna(g.imie, s.imie) && Zaczyna(g.cecha, s.cecha);
        // With the earlier example, "Nowak Ja" typed without a semicolon fails by parts, since the
        // surname "Nowak" does not start with "Nowak Ja". It still matches the whole description
        // "Nowak Jan". The first matching row in list order wins.
        if (poCzesciach || Zaczyna(Opis(g), calosc)) {
            cLista->setCurrentRow(n);
            cLista->scrollToItem(cLista->currentItem());
            return;
        }
    }
}

void TDefOsobaKadr::SzukajTekstu(const QString& tekst)
{
    const QStringList czesci = tekst.split(QLatin1Char(';'));
    Tgodnosc s;
    s.nazwisko = czesci.value(0).left(Tgodnosc::DlugoscNazwiska).trimmed();
    s.imie = czesci.value(1).left(Tgodnosc::DlugoscImienia).trimmed();
    // Parts after the third are ignored and missing parts come out empty. The names are cut to
    // their field lengths and the mark to one character.
    s.cecha = czesci.value(2).left(1).trimmed();
    Szukaj(s);
}

bool TDefOsobaKadr::Wybrana(Tgodnosc& G) const
{
    const int n = cLista->currentRow();
    if (n < 0 || n >= static_cast<int>(Fspis.size()))
        return false;
    const Tgodnosc& g = Fpaczka.aRekordy()[static_cast<std::size_t>(Fspis[static_cast<std::size_t>(n)])].Godnosc;
    // A row without a person cannot be chosen: the result is false and G is left as it was.
    if (!g.Istnieje())
        return false;
    G = g;
    return true;
}

bool WybierzOsobeZpaczki(QWidget* wlasciciel, const TPaczkaKadrowa& paczka, Tgodnosc& G)
{
    // G is both the preselection and the result, and the packet's own scope sets the views.
    TDefOsobaKadr d(wlasciciel, paczka, paczka.Zakres(), G);
    if (d.exec() != QDialog::Accepted)
        return false;
    return d.Wybrana(G);
}

bool WybierzOsobeZkadr(QWidget* wlasciciel, Polaczenie* baza, int zakres, Tgodnosc& G)
{
    zakres = std::clamp(zakres, 1, 3);
    TPaczkaKadrowa paczka;
    TModulKadry::WydajPaczkeKadrowa(srk_BezTresci, zakres, paczka, baza);
    TDefOsobaKadr d(wlasciciel, paczka, zakres, G);
    if (d.exec() != QDialog::Accepted)
        return false;
    return d.Wybrana(G);
}
