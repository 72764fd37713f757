#include "payroll_lists/StronyPlac.h"

#include "database/dostep/Pole.h"
#include "dialogs/WiazaniaPol.h"
#include "framework/ui/JustGrid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* NowyPrzycisk(const QString& nazwa, const QString& tekst, const QString& podpowiedz = {})
{
    auto* b = new QToolButton;
    b->setObjectName(nazwa);
    b->setText(tekst);
    if (!podpowiedz.isEmpty())
        b->setToolTip(podpowiedz);
    return b;
}

} // namespace

TstronyPlac::TstronyPlac(QTabWidget* strony, TwiazaniaPol* wiazania, QWidget* spis, QObject* wlasciciel)
    : QObject(wlasciciel), Fstrony(strony), Fwiazania(wiazania), FmaSpis(spis != nullptr)
{
    if (spis) {
        Fstrony->addTab(spis, QStringLiteral("    Spis    "));
        Ftematy.insert(0, 5100);
    }

    QFormLayout *l = nullptr, *p = nullptr;
    // ---- general
    NowaStrona(QStringLiteral("  Ogólne  "), 5120, l, p);
    PoleKontekstu(l, QStringLiteral("TypPlacy"), QStringLiteral("Typ wynagrodzenia"), 0);
    PoleZprzyciskiem(l, QStringLiteral("WarPlacyStaw"), QStringLiteral("Wynagrodzenie\nlub stawka płac"),
                     QStringLiteral("BtnImportStawki"), QStringLiteral("Import"), QStringLiteral(" Import "));
    PoleZprzyciskiem(l, QStringLiteral("DniRobocze"), QStringLiteral("Dni robocze"), QStringLiteral("BtnImportDni"),
                     QStringLiteral("Import"), QStringLiteral(" Import "));
    PoleZprzyciskiem(l, QStringLiteral("GodzRobocze"), QStringLiteral("Godziny robocze"),
                     QStringLiteral("BtnImportGodz"), QStringLiteral("Import"), QStringLiteral(" Import "));
    Pole(l, QStringLiteral("StawkaDzien"), QStringLiteral("Stawka/dzień"));
    Pole(l, QStringLiteral("StawkaGodz"), QStringLiteral("Stawka/godz."));
    Opcja(l, QStringLiteral("StawkaWpisTAK"), QStringLiteral("Chcę samodzielnie wpisać stawki"));
    Pole(l, QStringLiteral("Wynagrodz"), QStringLiteral("Wynagr.zasadn."), true);
    Opcja(l, QStringLiteral("Xaaa"), QStringLiteral("To umowa zlecenie zgodna z Art.13 pkt 8 ustawy"));
    ZnacznikFiltra = new QCheckBox(QStringLiteral(" Pole dla FILTRA"));
    ZnacznikFiltra->setObjectName(QStringLiteral("ZnacznikFiltra"));
    Wiersz(l, QString(), ZnacznikFiltra)
        ->addWidget(Fprzyciski[QStringLiteral("BtnAkcjePola")] =
                        NowyPrzycisk(QStringLiteral("BtnAkcjePola"), QStringLiteral("Akcje dla tego pola ...")));
    PoleZprzyciskiem(l, QStringLiteral("N111"), QStringLiteral("Format wypłaty"), QStringLiteral("BtnFormat"),
                     QStringLiteral("..."));
    Pole(l, QStringLiteral("Komentarz"), QStringLiteral("Notatka"));
    Link(l, QStringLiteral("BtnZnaczenieDni"), QStringLiteral(" Znaczenie pól dni "));

    PoleKontekstu(p, QStringLiteral("KodZglosz1"), QStringLiteral("Kod tytułu ubezpieczenia"), 1);
    PoleKontekstu(p, QStringLiteral("KodZglosz2"), QStringLiteral("Prawo do emerytury lub renty"), 2);
    PoleKontekstu(p, QStringLiteral("KodZglosz3"), QStringLiteral("Stopień niepełnosprawności"), 3);
    Opcja(p, QStringLiteral("InnyKodZus"), QStringLiteral("Tytuł ubezpiecz. inny niż w kadrach"));
    Opcja(p, QStringLiteral("ZestawNIE"), QStringLiteral("Nie uwzgledniaj tej wypłaty w zestawieniach list"));
    Opcja(p, QStringLiteral("KorektaTAK"), QStringLiteral("Wyłącz automatyczne przeliczanie  – \"ręczna korekta\""));
    Opcja(p, QStringLiteral("DoRyczaltu"), QStringLiteral("Wypłata opodatkowana ryczałtowo  ( PIT-8aR, IFT-1r)"));
    {
        QCheckBox* c = Opcja(p, QStringLiteral("OpcjaLogi"),
                             QStringLiteral("Wypłata ze zwolnieniem z podatku dla osób do 26 lat"));
        auto* b = NowyPrzycisk(QStringLiteral("BtnImportUlgi26"), QStringLiteral("Import"), QStringLiteral(" Import "));
        Fprzyciski.insert(b->objectName(), b);
        if (auto* h = qobject_cast<QHBoxLayout*>(c->parentWidget()->layout()))
            h->addWidget(b);
    }
    Opcja(p, QStringLiteral("Xbbb"), QStringLiteral("Osoba do 26 lat – nie korzysta ze zwolnienia lub po limicie"));
    Opcja(p, QStringLiteral("Xddd"), QStringLiteral("Wypłata za praktykę absolwencką lub staż uczniowski"));
    {
        PoleKontekstu(p, QStringLiteral("N222"), QStringLiteral("Inny tytuł\nzwolnienia"), 6);
        QHBoxLayout* h = nullptr;
        auto* w = new QWidget;
        h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        auto* b = NowyPrzycisk(QStringLiteral("BtnImportUlgiInnej"), QStringLiteral("Import"), QStringLiteral(" Import "));
        Fprzyciski.insert(b->objectName(), b);
        auto* t = new QLabel;
        t->setObjectName(QStringLiteral("NazwUlgIn"));
        Fwiazania->Dodaj(t, QStringLiteral("NazwUlgIn"));
        Fkontrolki.insert(QStringLiteral("NazwUlgIn"), t);
        h->addWidget(b);
        h->addWidget(t, 1);
        p->addRow(QString(), w);
    }
    Opcja(p, QStringLiteral("Xggg"), QStringLiteral("Pracujący emeryt – nie korzysta ze zwolnienia lub po limicie"));

    // ---- components
    {
        QWidget* s = NowaStrona(QStringLiteral("  Skladniki  "), 5130, l, p);
        auto* v = qobject_cast<QVBoxLayout*>(s->layout());
        auto* siatka = new QWidget;
        auto* vs = new QVBoxLayout(siatka);
        vs->setContentsMargins(0, 0, 0, 0);
        SKgrid = Tabelka(siatka, PasekSK);
        SKgrid->setObjectName(QStringLiteral("SKgrid"));
        PasekSK->setObjectName(QStringLiteral("PasekSK"));
        v->insertWidget(0, siatka, 1);
        Pole(l, QStringLiteral("SumaSkladn"), QStringLiteral("Suma składn."), true);
        Pole(l, QStringLiteral("Razem"), QStringLiteral("Wynagr.+składn."), true);
        Pole(p, QStringLiteral("SumaSKplus"), QStringLiteral("Dodatki"), true);
        Pole(p, QStringLiteral("SumaSKminus"), QStringLiteral("Potrącenia"), true);
    }

    // ---- PPK
    NowaStrona(QStringLiteral("     PPK     "), 5140, l, p);
    Opcja(l, QStringLiteral("RodzPPK"), QStringLiteral("Uczestniczy\nw PPK"));
    Pole(l, QStringLiteral("ProcPPKoso"), QStringLiteral("Składka podstawowa uczestnika [%]"));
    Pole(l, QStringLiteral("WartPPKoso"), QStringLiteral("Składka podstawowa uczestnika"));
    Pole(l, QStringLiteral("Fppp"), QStringLiteral("Składka dodatkowa uczestnika [%]"));
    Pole(l, QStringLiteral("Fqqq"), QStringLiteral("Składka dodatkowa uczestnika"));
    Pole(l, QStringLiteral("ProcPPKzak"), QStringLiteral("Składka podstawowa pracodawcy [%]"));
    Pole(l, QStringLiteral("WartPPKzak"), QStringLiteral("Składka podstawowa pracodawcy"));
    Pole(l, QStringLiteral("Fnnn"), QStringLiteral("Składka dodatkowa pracodawcy [%]"));
    Pole(l, QStringLiteral("Fooo"), QStringLiteral("Składka dodatkowa pracodawcy"));
    Pole(p, QStringLiteral("Fsss"), QStringLiteral("Razem uczestnik"), true);
    Pole(p, QStringLiteral("Frrr"), QStringLiteral("Razem pracodawca"), true);
    Pole(p, QStringLiteral("WartPPK"), QStringLiteral("Razem PPK"), true);
    Link(p, QStringLiteral("BtnImportPPK"), QStringLiteral("Importuj z kadr"));
    Opcja(p, QStringLiteral("InnePolaUb"), QStringLiteral("Chcę wpisać składki kwotowo"));
    Opcja(p, QStringLiteral("Xccc"), QStringLiteral(" Informacja o obniżeniu podstawowej składki uczestnika PPK"));
    PoleZprzyciskiem(p, QStringLiteral("Fttt"), QStringLiteral("Składki PPK pracodawcy z poprzedniego okresu"),
                     QStringLiteral("BtnFttt"), QStringLiteral("..."));
    PodstawaPPK = new QLineEdit;
    PodstawaPPK->setObjectName(QStringLiteral("PodstawaPPK"));
    PodstawaPPK->setReadOnly(true);
    PodstawaPPK->setAlignment(Qt::AlignRight);
    p->addRow(QStringLiteral("Podstawa ubezp. społecznych"), PodstawaPPK);
    Link(p, QStringLiteral("LinkPPKkwotowo"), QStringLiteral("Wpisz  KWOTOWO  obie składki wyliczone  z  INNEJ  PODSTAWY"));

    // ---- insurance
    {
        QWidget* s = NowaStrona(QStringLiteral("   ZUS 1   "), 5140, l, p);
        QGridLayout* t = TabelaUbezp(s, {"Objęty", "Inna\npodstawa", "Podstawa", "Osoba\n[%]", "Osoba", "Zakład\n[%]",
                                         "Zakład", "Razem"});
        LiniaUbezp(t, QStringLiteral("Emerytalne"),
                   {"JestEmeryt", "NpdsEmeryt", "PodsEmeryt", "ProcEmerOs", "WartEmerOs", "ProcEmerZa", "WartEmerZa",
                    "WartEmeryt"});
        LiniaUbezp(t, QStringLiteral("Rentowe"),
                   {"JestRentow", "NpdsRentow", "PodsRentow", "ProcRentOs", "WartRentOs", "ProcRentZa", "WartRentZa",
                    "WartRentow"});
        LiniaUbezp(t, QStringLiteral("Chorobowe"),
                   {"JestChorob", "NpdsChorob", "PodsChorob", "ProcChorOs", "WartChorOs", "ProcChorZa", "WartChorZa",
                    "WartChorob"});
        LiniaUbezp(t, QStringLiteral("Wypadkowe"),
                   {"JestWypadk", "NpdsWypadk", "PodsWypadk", "ProcWypaOs", "WartWypaOs", "ProcWypaZa", "WartWypaZa",
                    "WartWypadk"});
    }
    Pole(l, QStringLiteral("PodsTeoret"), QStringLiteral("Podstawa teoretyczna"), true);
    Opcja(l, QStringLiteral("InnePodsUb"), QStringLiteral("Chcę zmienić podstawy"));
    Opcja(l, QStringLiteral("InneSklaUb"), QStringLiteral("Chcę wpisać składki kwotowo "));
    PoleKontekstu(l, QStringLiteral("Kod30krotn"), QStringLiteral("Informacja o przekroczeniu"), 4);
    Pole(p, QStringLiteral("UbOsobyERC"), QStringLiteral("Ubezp. osoby"), true);
    Pole(p, QStringLiteral("UbZaklaERW"), QStringLiteral("Ubezp. zakładu"), true);
    Pole(p, QStringLiteral("UbSpoleczn"), QStringLiteral("Ubezp. społeczne"), true);
    PodstawaZUS = new QLineEdit;
    PodstawaZUS->setObjectName(QStringLiteral("PodstawaZUS"));
    PodstawaZUS->setReadOnly(true);
    PodstawaZUS->setAlignment(Qt::AlignRight);
    p->addRow(QStringLiteral("Podstawa ubezp. społecznych"), PodstawaZUS);
    Link(p, QStringLiteral("LinkPodstawyZUS"), QStringLiteral("Podstawy ZUS do 30 średn.wynagr ..."));

    {
        QWidget* s = NowaStrona(QStringLiteral("   ZUS 2   "), 5140, l, p);
        QGridLayout* t = TabelaUbezp(s, {"Objęty", "Inna\npodstawa", "Podstawa", "Stopa\n[%]", "Składka"});
        LiniaUbezp(t, QStringLiteral("Zdrowotne"),
                   {"JestZdrowo", "NpdsZdrowo", "PodsZdrowo", "ProcZdrwOs", "WartZdrowo"});
        LiniaUbezp(t, QStringLiteral("Fundusz Pracy"),
                   {"JestFunPra", "NpdsFunPra", "PodsFunPra", "ProcFpraZa", "WartFunPra"});
        LiniaUbezp(t, QStringLiteral("FGŚP"), {"JestFgwrSw", "NpdsFgwrSw", "PdstFgwrSw", "ProcFgwrSw", "WartFgwrSw"});
        LiniaUbezp(t, QStringLiteral("FEP"), {"JestFunEmP", "NpdsFunEmP", "PdstFunEmP", "ProcFunEmP", "WartFunEmP"});
    }
    Opcja(l, QStringLiteral("InnePodsUb"), QStringLiteral("Chcę zmienić podstawy"));
    Opcja(l, QStringLiteral("InneSklaUb"), QStringLiteral("Chcę wpisać składki kwotowo "));
    Pole(p, QStringLiteral("UbezpOsoby"), QStringLiteral("Ubezp. osoby"), true);
    Pole(p, QStringLiteral("UbezpFirmy"), QStringLiteral("Ubezp. firmy"), true);
    Pole(p, QStringLiteral("UbezpRazem"), QStringLiteral("Razem"), true);

    // ---- payout
    NowaStrona(QStringLiteral("  Wypłata  "), 5160, l, p);
    Pole(l, QStringLiteral("PodsTeoret"), QStringLiteral("Podstawa teoretyczna"), true);
    Pole(l, QStringLiteral("Brutto"), QStringLiteral("Brutto"));
    Pole(l, QStringLiteral("UbOsobyERC"), QStringLiteral("Ubezp. osoby"), true);
    Pole(l, QStringLiteral("Przychod"), QStringLiteral("Przychód"));
    Pole(l, QStringLiteral("WyplaWolne"), QStringLiteral("Przychód zwolniony (do 26 lat)"));
    Pole(l, QStringLiteral("WyplaZapas"), QStringLiteral("Przychód zwolniony z innego tytułu"));
    EtykietaWyplaZapas = qobject_cast<QLabel*>(l->labelForField(Edycja(QStringLiteral("WyplaZapas"))));
    Pole(l, QStringLiteral("PrcUzysk"), QStringLiteral("Koszty uzyskania [%]"));
    PoleKontekstu(l, QStringLiteral("WarUzysk"), QStringLiteral("Koszty uzyskania"), 5);
    Pole(l, QStringLiteral("Fvvv"), QStringLiteral("Ulga lub korekta dochodu"));
    Pole(l, QStringLiteral("Dochod"), QStringLiteral("Dochód"));
    Pole(l, QStringLiteral("DochodRound"), QStringLiteral("Podstawa podatku"));
    PoleKontekstu(l, QStringLiteral("PrcPodatku"), QStringLiteral("Podatek [%]"), 7);
    Pole(l, QStringLiteral("WarPodatku"), QStringLiteral("Podatek"));
    PoleKontekstu(l, QStringLiteral("Odliczenia"), QStringLiteral("Odliczenia"), 8);
    Pole(p, QStringLiteral("USplusKCh"), QStringLiteral("Zaliczka + składka zdrowotna"));
    Pole(p, QStringLiteral("WartoscKCh"), QStringLiteral("Składka zdrowotna"));
    Pole(p, QStringLiteral("ZalPodatku"), QStringLiteral("Zaliczka podatku"));
    Pole(p, QStringLiteral("ZalZaniech"), QStringLiteral("Zaniechana zaliczka"), true);
    Pole(p, QStringLiteral("DoUrzedu"), QStringLiteral("Do urzędu"));
    {
        // The net pay sits on a panel of its own, coloured by the board.
        PanelWyplaty = new QWidget;
        PanelWyplaty->setObjectName(QStringLiteral("PanelWyplaty"));
        PanelWyplaty->setAutoFillBackground(true);
        auto* h = new QHBoxLayout(PanelWyplaty);
        h->setContentsMargins(3, 3, 3, 3);
        auto* e = new QLineEdit;
        Dodaj(e, QStringLiteral("DoWyplaty"));
        h->addWidget(e);
        p->addRow(QStringLiteral("Do wypłaty"), PanelWyplaty);
    }
    Pole(p, QStringLiteral("ProcentGP"), QStringLiteral("Przelew [%]"));
    Pole(p, QStringLiteral("WartoscGP"), QStringLiteral("Przelew"));
    Pole(p, QStringLiteral("Fsss"), QStringLiteral("PPK uczestnika"), true);
    Opcja(p, QStringLiteral("ZaniechAll"), QStringLiteral("Zaniechaj poboru  całej zaliczki podatku "));
    Opcja(p, QStringLiteral("WpisKChTAK"), QStringLiteral("Chcę zmienić pole  \"Składka zdrowotna\""));
    Opcja(p, QStringLiteral("WpisZalTak"), QStringLiteral("Chcę zmienić pole  \"Zaliczka podatku\""));
    Opcja(p, QStringLiteral("NieogrNFZ"), QStringLiteral("Nie ograniczaj składki zdrowotnej do podatku"));
    Link(p, QStringLiteral("LinkKoryguj"), QStringLiteral("  KORYGUJ "));
    Link(p, QStringLiteral("LinkTestuj"), QStringLiteral(" TESTUJ "));
    Link(p, QStringLiteral("LinkStarePola"), QStringLiteral("Pokaż  niewidoczne,  stare  pola  płac"));

    // ---- benefits
    {
        QWidget* s = NowaStrona(QStringLiteral("  Świadczenia  "), 5170, l, p);
        auto* v = qobject_cast<QVBoxLayout*>(s->layout());
        auto* siatka = new QWidget;
        auto* vs = new QVBoxLayout(siatka);
        vs->setContentsMargins(0, 0, 0, 0);
        ABgrid = Tabelka(siatka, PasekAB);
        ABgrid->setObjectName(QStringLiteral("ABgrid"));
        PasekAB->setObjectName(QStringLiteral("PasekAB"));
        v->insertWidget(0, siatka, 1);
    }
    ZablokujWyniki();
}

QWidget* TstronyPlac::NowaStrona(const QString& tytul, int temat, QFormLayout*& lewa, QFormLayout*& prawa)
{
    auto* s = new QWidget;
    auto* v = new QVBoxLayout(s);
    auto* h = new QHBoxLayout;
    lewa = new QFormLayout;
    prawa = new QFormLayout;
    h->addLayout(lewa, 1);
    h->addSpacing(12);
    h->addLayout(prawa, 1);
    v->addLayout(h);
    v->addStretch(0);
    const int i = Fstrony->addTab(s, tytul);
    Ftematy.insert(i, temat);
    return s;
}

void TstronyPlac::Dodaj(QWidget* k, const QString& pole)
{
    k->setObjectName(Fkontrolki.contains(pole) ? pole + QStringLiteral("_2") : pole);
    Fwiazania->Dodaj(k, pole);
    Fkontrolki.insert(pole, k);
    if (auto* e = qobject_cast<QLineEdit*>(k))
        Fedycje.append(e);
}

QLineEdit* TstronyPlac::Pole(QFormLayout* u, const QString& pole, const QString& etykieta, bool wynik)
{
    auto* e = new QLineEdit;
    Dodaj(e, pole);
    u->addRow(etykieta, e);
    if (wynik)
        Fwyniki.append(e);
    return e;
}

QHBoxLayout* TstronyPlac::Wiersz(QFormLayout* u, const QString& etykieta, QWidget* pierwszy)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(pierwszy, 1);
    u->addRow(etykieta, w);
    return h;
}

QLineEdit* TstronyPlac::PoleZprzyciskiem(QFormLayout* u, const QString& pole, const QString& etykieta,
                                         const QString& przycisk, const QString& tekst, const QString& podpowiedz)
{
    auto* e = new QLineEdit;
    Dodaj(e, pole);
    auto* b = NowyPrzycisk(przycisk, tekst, podpowiedz);
    Wiersz(u, etykieta, e)->addWidget(b);
    Fprzyciski.insert(przycisk, b);
    return e;
}

QLineEdit* TstronyPlac::PoleKontekstu(QFormLayout* u, const QString& pole, const QString& etykieta, int indeks)
{
    auto* e = new QLineEdit;
    Dodaj(e, pole);
    auto* b = NowyPrzycisk(QStringLiteral("BtnKontekst%1").arg(indeks), QStringLiteral("..."));
    Wiersz(u, etykieta, e)->addWidget(b);
    FprzyciskiKontekstu[static_cast<size_t>(indeks)] = b;
    FedycjeKontekstu[static_cast<size_t>(indeks)] = e;
    return e;
}

QCheckBox* TstronyPlac::Opcja(QFormLayout* u, const QString& pole, const QString& tytul)
{
    auto* c = new QCheckBox(tytul);
    Dodaj(c, pole);
    Wiersz(u, QString(), c);
    return c;
}

QAbstractButton* TstronyPlac::Link(QFormLayout* u, const QString& nazwa, const QString& tekst)
{
    auto* b = new QPushButton(tekst);
    b->setObjectName(nazwa);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    u->addRow(QString(), b);
    Fprzyciski.insert(nazwa, b);
    return b;
}

QGridLayout* TstronyPlac::TabelaUbezp(QWidget* strona, const QStringList& naglowki)
{
    // One line per insurance under the column captions, across the page above its two columns.
    auto* t = new QGridLayout;
    t->setHorizontalSpacing(6);
    for (int i = 0; i < naglowki.size(); ++i) {
        auto* n = new QLabel(naglowki[i]);
        n->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        t->addWidget(n, 0, i + 1);
        // The check boxes keep their width, the boxes share the rest.
        t->setColumnStretch(i + 1, i < 2 ? 0 : 1);
    }
    qobject_cast<QVBoxLayout*>(strona->layout())->insertLayout(0, t);
    return t;
}

void TstronyPlac::LiniaUbezp(QGridLayout* t, const QString& tytul, const QStringList& pola)
{
    // covered, changed base, base, then percents and amounts, the line sum last
    const int wiersz = t->rowCount();
    t->addWidget(new QLabel(tytul), wiersz, 0);
    for (int i = 0; i < pola.size(); ++i) {
        QWidget* k = nullptr;
        if (i < 2) {
            k = new QCheckBox;
        } else {
            auto* e = new QLineEdit;
            e->setMinimumWidth(40);
            k = e;
        }
        Dodaj(k, pola[i]);
        // The field's own description names the box under its column caption.
        if (const ::Pole* opis = Fwiazania->PoleKontrolki(k)) {
            k->setToolTip(opis->Etykieta());
            k->setAccessibleName(opis->Etykieta());
        }
        // Amounts are calculated, unless "Chcę wpisać składki kwotowo" lets them be typed.
        static const QStringList kwotowo = {"WartEmerOs", "WartRentOs", "WartChorob", "WartEmerZa", "WartRentZa",
                                            "WartWypadk", "WartZdrowo", "WartFunPra", "WartFgwrSw", "WartFunEmP"};
        if (auto* e = qobject_cast<QLineEdit*>(k); e && pola[i].startsWith(QLatin1String("Wart")) &&
                                                   !kwotowo.contains(pola[i]))
            Fwyniki.append(e);
        t->addWidget(k, wiersz, i + 1, i < 2 ? Qt::AlignHCenter : Qt::Alignment());
    }
}

TjustGrid* TstronyPlac::Tabelka(QWidget* strona, QToolBar*& pasek)
{
    auto* g = new TjustGrid(strona);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    pasek = new QToolBar(strona);
    pasek->setProperty("tag", 1);
    strona->layout()->addWidget(g);
    strona->layout()->addWidget(pasek);
    return g;
}

int TstronyPlac::IndeksStrony(Tstrona s) const
{
    if (s == stSpis)
        return FmaSpis ? 0 : -1;
    return FmaSpis ? static_cast<int>(s) : static_cast<int>(s) - 1;
}

int TstronyPlac::TematPomocy(int indeks) const { return Ftematy.value(indeks, 5000); }

QWidget* TstronyPlac::Kontrolka(const QString& pole) const
{
    const QList<QWidget*> k = Fkontrolki.values(pole);
    // values() gives the latest first
    return k.isEmpty() ? nullptr : k.back();
}

QLineEdit* TstronyPlac::Edycja(const QString& pole) const { return qobject_cast<QLineEdit*>(Kontrolka(pole)); }

QCheckBox* TstronyPlac::Znacznik(const QString& pole) const { return qobject_cast<QCheckBox*>(Kontrolka(pole)); }

void TstronyPlac::ZablokujWyniki()
{
    for (QLineEdit* e : Fwyniki)
        e->setReadOnly(true);
}

void TstronyPlac::UstawTylkoOdczyt(bool tylkoOdczyt)
{
    FtylkoOdczyt = tylkoOdczyt;
    Fwiazania->Zablokuj(tylkoOdczyt);
    ZablokujWyniki();
    for (QAbstractButton* b : std::as_const(Fprzyciski))
        if (b->objectName() != QLatin1String("BtnAkcjePola"))
            b->setEnabled(!tylkoOdczyt);
    for (QToolButton* b : FprzyciskiKontekstu)
        if (b)
            b->setEnabled(!tylkoOdczyt);
    ZnacznikFiltra->setEnabled(!tylkoOdczyt);
}
