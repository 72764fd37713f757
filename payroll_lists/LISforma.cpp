#include "payroll_lists/LISforma.h"

#include "database/ModulPlace.h"
#include "dialogs/Kontekst.h"
#include "dialogs/WiazaniaPol.h"
#include "domain/Uzytkownik.h"
#include "domain/TypyPlacy.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Straznik.h"
#include "payroll_lists/AkcjeListy.h"
#include "shell/Ustawienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const int kGrupaKomunikatow = 2; // the "Komunikaty" group of the program's settings

// The payments grid, in the order the list page shows it.
const TopisKolumnySiatki kKolumny[] = {
    {"LPOSOBY", "LP"},
    {"CalcFiltr", "Filtr"},
    {"NAZWISKO", nullptr},
    {"IMIE", nullptr},
    {"CECHA", nullptr},
    {"TypPlacy", "Typ wynagr."},
    {"WarPlacyStaw", "Wynagr.-stawka"},
    {"DniRobocze", nullptr},
    {"GodzRobocze", nullptr},
    {"StawkaDzien", "Stawka/dzień"},
    {"StawkaGodz", "Stawka/godz."},
    {"Wynagrodz", "Wynagr.zasadn."},
    {"Komentarz", nullptr},
    {"ZestawNIE", "Zestaw NIE"},
    {"KorektaTAK", "Korekta TAK"},
    {"InnyKodZus", "Inny ZUS"},
    {"SumaSkladn", "Suma składn."},
    {"Razem", "Wynagr.+składn."},
    {"InnePodsUb", "Inna podst.ub."},
    {"InneSklaUb", "Inna składka"},
    {"WartEmeryt", "Ub.emeryt."},
    {"WartRentow", "Ub.rentow."},
    {"WartChorob", "Ub.chorob."},
};

} // namespace

TLISforma::TLISforma(QWidget* rodzic) : T_matkaPlansz(rodzic)
{
    setWindowTitle(QStringLiteral(" Lista "));
}

QWidget* TLISforma::Strona(const QString& tytul, QFormLayout*& uklad)
{
    auto* s = new QWidget;
    uklad = new QFormLayout(s);
    exStronice->addTab(s, tytul);
    return s;
}

void TLISforma::Edycja(QFormLayout* uklad, const QString& pole, const QString& etykieta)
{
    auto* e = new QLineEdit;
    e->setObjectName(pole);
    uklad->addRow(etykieta, e);
    Wiazania->Dodaj(e, pole);
    Fkontrolki.insert(pole, e);
}

void TLISforma::Wynik(QFormLayout* uklad, const QString& pole, const QString& etykieta)
{
    // Computed amounts are shown, never typed.
    auto* l = new QLabel;
    l->setObjectName(pole);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    uklad->addRow(etykieta, l);
    Wiazania->Dodaj(l, pole);
    Fkontrolki.insert(pole, l);
}

void TLISforma::Wybor(QFormLayout* uklad, const QString& pole, const QString& etykieta, int indeks)
{
    auto* wiersz = new QWidget;
    auto* h = new QHBoxLayout(wiersz);
    h->setContentsMargins(0, 0, 0, 0);
    auto* e = new QLineEdit(wiersz);
    e->setObjectName(pole);
    auto* b = new QToolButton(wiersz);
    b->setText(QStringLiteral("..."));
    h->addWidget(e, 1);
    h->addWidget(b);
    uklad->addRow(etykieta, wiersz);
    Wiazania->Dodaj(e, pole);
    Fkontrolki.insert(pole, e);
    TdefKontekst& d = DefinicjeKontekstu[static_cast<size_t>(indeks)];
    d.przycisk = b;
    d.edycja = e;
    connect(b, &QToolButton::clicked, this, [this, indeks] {
        Strzez([this, indeks] { RozwinKontekst(indeks); });
        Strzez([this] { UstawAkcje(); });
    });
}

void TLISforma::Znacznik(QFormLayout* uklad, const QString& pole, const QString& tytul)
{
    auto* c = new QCheckBox(tytul);
    c->setObjectName(pole);
    uklad->addRow(QString(), c);
    Wiazania->Dodaj(c, pole);
    Fkontrolki.insert(pole, c);
}

void TLISforma::BudujStrony()
{
    exSiatka = new TmojeGrid;
    exSiatka->UstawZrodlo(MP->Place);
    exSiatka->UstawKolumny(KolumnySiatki(kKolumny));
    exStronice->addTab(exSiatka, QStringLiteral("    Spis    "));

    QFormLayout* u = nullptr;
    Strona(QStringLiteral("  Ogólne  "), u);
    Wybor(u, QStringLiteral("TypPlacy"), QStringLiteral("Typ wynagrodzenia"), 0);
    Edycja(u, QStringLiteral("WarPlacyStaw"), QStringLiteral("Wynagrodzenie lub stawka płac"));
    Edycja(u, QStringLiteral("DniRobocze"), QStringLiteral("Dni robocze"));
    Edycja(u, QStringLiteral("GodzRobocze"), QStringLiteral("Godziny robocze"));
    Edycja(u, QStringLiteral("StawkaDzien"), QStringLiteral("Stawka/dzień"));
    Edycja(u, QStringLiteral("StawkaGodz"), QStringLiteral("Stawka/godz."));
    Znacznik(u, QStringLiteral("StawkaWpisTAK"), QStringLiteral("Chcę samodzielnie wpisać stawki"));
    Wynik(u, QStringLiteral("Wynagrodz"), QStringLiteral("Wynagr.zasadn."));
    Edycja(u, QStringLiteral("Komentarz"), QStringLiteral("Notatka"));
    Edycja(u, QStringLiteral("KodZglosz1"), QStringLiteral("Kod tytułu ubezpieczenia"));
    Wybor(u, QStringLiteral("KodZglosz2"), QStringLiteral("Prawo do emerytury lub renty"), 2);
    Wybor(u, QStringLiteral("KodZglosz3"), QStringLiteral("Stopień niepełnosprawności"), 3);

    Strona(QStringLiteral("  Skladniki  "), u);
    Wynik(u, QStringLiteral("SumaSkladn"), QStringLiteral("Suma składn."));
    Wynik(u, QStringLiteral("Razem"), QStringLiteral("Wynagr.+składn."));

    Strona(QStringLiteral("     PPK     "), u);
    Wynik(u, QStringLiteral("WartPPK"), QStringLiteral("PPK"));

    Strona(QStringLiteral("   ZUS 1   "), u);
    Wynik(u, QStringLiteral("WartEmeryt"), QStringLiteral("Ub.emeryt."));
    Wynik(u, QStringLiteral("WartRentow"), QStringLiteral("Ub.rentow."));
    Wynik(u, QStringLiteral("WartChorob"), QStringLiteral("Ub.chorob."));
    Wynik(u, QStringLiteral("UbOsobyERC"), QStringLiteral("Ubezp. osoby"));
    Wybor(u, QStringLiteral("Kod30krotn"), QStringLiteral("Informacja o przekroczeniu"), 4);

    Strona(QStringLiteral("   ZUS 2   "), u);
    Wynik(u, QStringLiteral("WartZdrowo"), QStringLiteral("Ub.zdrowotne"));
    Wynik(u, QStringLiteral("UbezpOsoby"), QStringLiteral("Ubezp. osoby"));
    Wynik(u, QStringLiteral("UbezpFirmy"), QStringLiteral("Ubezp. firmy"));
    Wynik(u, QStringLiteral("UbezpRazem"), QStringLiteral("Razem"));

    Strona(QStringLiteral("  Wypłata  "), u);
    Wynik(u, QStringLiteral("Brutto"), QStringLiteral("Brutto"));
    Wynik(u, QStringLiteral("Przychod"), QStringLiteral("Przychód"));
    Wybor(u, QStringLiteral("WarUzysk"), QStringLiteral("Koszty uzyskania"), 5);
    Wynik(u, QStringLiteral("Dochod"), QStringLiteral("Dochód"));
    Wynik(u, QStringLiteral("WarPodatku"), QStringLiteral("Podatek"));
    Wybor(u, QStringLiteral("Odliczenia"), QStringLiteral("Odliczenia"), 8);
    Wynik(u, QStringLiteral("ZalPodatku"), QStringLiteral("Zaliczka podatku"));
    Wynik(u, QStringLiteral("DoUrzedu"), QStringLiteral("Do urzędu"));
    Wynik(u, QStringLiteral("DoWyplaty"), QStringLiteral("Do wypłaty"));

    Strona(QStringLiteral("  Świadczenia  "), u);
}

void TLISforma::PodlaczDane()
{
    MP = TModulPlace::CREATE_LIS(this);
    exModulik = std::make_unique<TmodulPlanszyPlace>(*MP, MP->OpisyPol);
    exDaneSet = MP->Place;

    auto* srodek = new QWidget(this);
    auto* uklad = new QVBoxLayout(srodek);
    exPanTytuly = new QWidget(srodek);
    auto* panel = new QHBoxLayout(exPanTytuly);
    OpisOsoby = new QLabel(exPanTytuly);
    exCboSzukaj = new QComboBox(exPanTytuly);
    exCboSzukaj->setEditable(true);
    exButtPrior = new QToolButton(exPanTytuly);
    exButtPrior->setArrowType(Qt::LeftArrow);
    exButtNext = new QToolButton(exPanTytuly);
    exButtNext->setArrowType(Qt::RightArrow);
    panel->addWidget(OpisOsoby, 1);
    panel->addWidget(exCboSzukaj);
    panel->addWidget(exButtPrior);
    panel->addWidget(exButtNext);
    exStronice = new QTabWidget(srodek);
    exPopPDF = new QMenu(this);
    uklad->addWidget(exPanTytuly);
    uklad->addWidget(exStronice, 1);
    setCentralWidget(srodek);

    Wiazania = new TwiazaniaPol(MP->Place, this);
    Wiazania->Dodaj(OpisOsoby, QStringLiteral("OpisOsoby"));
    BudujStrony();
    UstawAkcjeListy(*this);
}

void TLISforma::OtworzDane()
{
    const bool chroniona = MetkaMatki().ToListaReOn;
    if (chroniona && !Ustawienia.nie_ListaRonly) {
        KomunikatNiePokazuj(Ustawienia.nie_ListaRonly,
                            QStringLiteral("Lista została zabezpieczona przed zapisem przez użytkownika"), true);
        if (Ustawienia.nie_ListaRonly)
            UstawieniaIO(kGrupaKomunikatow, true);
    }
    // The right is tested, and its refusal shown, even for a protected list.
    const bool prawo = BiezacyUzytkownik.PrawoZapisuPlac(true);
    ZapisDozwolony = prawo && !chroniona;
    MP->OtworzListePlac(MetkaMatki().IDpozycji, ZapisDozwolony);
    const TMPstatus s = MP->StatusWyplat();
    RokListy = s.RokListy;
    MscListy = s.MscListy;
    RokMscListy = s.RokMscListy;
    UstawKonteksty();
}

void TLISforma::UstawKonteksty()
{
    // The blank first line lets the user clear the code.
    const QString pusta = QStringLiteral("        ");
    const auto ustaw = [&](int i, const QString& linie, int Lkod, int Hfont, int wys) {
        TdefKontekst& d = DefinicjeKontekstu[static_cast<size_t>(i)];
        d.linie = linie;
        d.Lkod = Lkod;
        d.Hfont = Hfont;
        d.wys = wys;
        d.szer = 0;
    };
    ustaw(0, OpisTypowPlac(false), 1, 125, 20);
    ustaw(2,
          pusta + QStringLiteral("|0   nie ma prawa do emerytury lub renty|1   ma ustalone prawo do emerytury|"
                                 "2   ma ustalone prawo do renty"),
          1, 10, 4);
    ustaw(3,
          pusta + QStringLiteral("|0   brak orzeczenia o niepełnosprawności|1   lekki stopień niepełnosprawności|"
                                 "2   umiarkowany stop. niepełnosprawności|3   znaczny stopień niepełnosprawności|"
                                 "4   orzeczenie dla osób do 16 roku życia"),
          1, 10, 6);
    ustaw(4, pusta + QStringLiteral("|1   przekazał ubezpieczony|2   przekazał płatnik|3   przekazał ZUS"), 1, 10, 4);
    // Typical amounts only for a period they still hold for; else just "0".
    const bool kwoty = PodpowiedziKwotAktualne(RokListy, MscListy);
    const auto kwotyLubZero = [&](const QString& wykaz) -> QString {
        QString w = pusta;
        w += QStringLiteral("\r\n");
        w += kwoty && !wykaz.isEmpty() ? wykaz : QStringLiteral("0");
        return w;
    };
    ustaw(5, kwotyLubZero(WykazKosztowUzyskania()), 0, 10, 4);
    ustaw(8, kwotyLubZero(WykazOdliczenPodatku()), 0, 10, 10);
    for (int i : {2, 3, 4}) {
        QString& l = DefinicjeKontekstu[static_cast<size_t>(i)].linie;
        l.replace(QLatin1Char('|'), QLatin1Char('\n'));
    }
}

void TLISforma::RozwinKontekst(int indeks)
{
    if (indeks < 0 || indeks >= static_cast<int>(DefinicjeKontekstu.size()))
        return;
    const TdefKontekst& d = DefinicjeKontekstu[static_cast<size_t>(indeks)];
    if (!d.przycisk || !d.edycja || d.linie.isEmpty())
        return;
    QString opis, kod = d.edycja->text();
    if (!WybierzKontekst(this, d.linie, d.Lkod, d.szer, d.wys, d.Hfont, d.przycisk, opis, kod))
        return;
    if (!WlaczEdycje())
        return;
    // Writing the field recalculates the payment.
    if (Pole* p = Wiazania->PoleKontrolki(d.edycja))
        p->UstawTekst(kod.trimmed());
}

void TLISforma::PoDodaniuRekordu(const Tgodnosc& G)
{
    T_matkaPlansz::PoDodaniuRekordu(G);
    MP->UstawDomyslnePola();
}

bool TLISforma::EdycjaNazwiska(bool nowa, Tgodnosc&)
{
    if (nowa)
        Komunikat(QStringLiteral("!Nie można dodać nazwiska do listy płac poprzez|bezpośredni wpis. Mogłoby to "
                                 "spowodować różnice|zapisów w kadrach i na liście, a w konsekwencji|utworzenie "
                                 "podatnika nie zapisanego w kadrach.||WSTAWIAJ nazwiska z kadr wg. opisu "
                                 "uzyskanego  |przez menu: \"Wstaw osobę lub grupę osób z kadr\""));
    else
        Komunikat(QStringLiteral("!Nie można zmienić zapisu nazwiska na liście płac.|Mogłoby to spowodować różnice "
                                 "zapisów w kadrach i |na liście, a w konsekwencji utworzenie podatnika  |nie "
                                 "zapisanego w kadrach.||Nazwiska można poprawiać na planszy kadrowej"));
    return false;
}
