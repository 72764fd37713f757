#include "reports/ZesKarta.h"

#include "database/ModulKadry.h"
#include "database/ModulPlace.h"
#include "dialogs/DrukDokumentu.h"
#include "dialogs/OknoCzekaj.h"
#include "domain/NazwyList.h"
#include "domain/Swiadczenia.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/ui/Drukarka.h"
#include "framework/ui/FormyEkranu.h"
#include "framework/ui/JustGrid.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTematPomocyZesKarta = 6617;
const QString kRazem = QStringLiteral("                    RAZEM");
const QString kBrakWyplat = QStringLiteral("!Nie znaleziono wypłat !");

QPointer<TzesKarta> Karta;

const char* const kEtykietyDanych[36] = {
    "zatrudniony ",    "zwolniony ",      "drugie imię ",   "imię ojca ",      "imię matki ",     "data urodz ",
    "gdzie urodz ",    "nazw. rodowe ",   "wykształcenie ", "kod zawodu ",     "zawód nazwa ",    "obywatelstwo ",
    "kod dokumentu ",  "nr dowodu ",      "wydany przez ",  "nr paszportu ",   "nr PESEL ",       "nr NIP ",
    "kraj ",           "województwo ",    "powiat ",        "kod pocztowy ",   "miejscowość ",    "gmina/dzielnica ",
    "ulica/plac ",     "nr domu/bloku ",  "mieszkanie ",    "nazwa poczty ",   " skrytka poczt. ", "telefon ",
    "bank nazwa ",     "bank konto ",     "",               "Urząd skarbowy ", "urząd miasto ",   "urząd ulica "};

const char* const kTytulyWypla =
    "|Nazwa Listy;Wynagrodz.|zasadnicze;Wynagrodzenie|plus składniki;Przychód|z PPK płatnika;Przychód|przed ubezp.;"
    "Przych. zwol.|\"Młodych\";Przych. zwol.|\"Emeryt prac.\";Przych. zwol.|\"Rodzin wielo.\";"
    "Przych. zwol.|\"Powracając.\";Księgowany|koszt wynagr.;Ubezpieczenia|społeczne;|Przychód;Koszty|uzyskania;"
    "Ulga lub|korekta doch.;|Dochód;Narastająca|suma doch.;Podat.|[ % ];|Odliczenia;Podatek po|odliczeniach;"
    "Kwota|do  NFZ;Zaliczka|podatku;Zaliczka|zaniechana;Do Urzędu|Skarbowego;PPK składka|osoby;|Wypłacono";
const char* const kTytulyOsoba =
    "|Nazwa Listy;Emerytalne|podstawa;Emer.|[ % ];Emerytal.|kwota;Rentowe|podstawa;Rent.|[ % ];Rentowe|kwota;"
    "Chorobowe|podstawa;Chor.|[ % ];Chorob.|kwota;RAZEM|społeczne;Zdrowotne|podstawa;Zdr.|[ % ];Zdrow.|Kwota;"
    "RAZEM|OSOBA";
const char* const kTytulyFirma =
    "|Nazwa Listy;Emerytalne|podstawa;Emer.|[ % ];Emeryt.|kwota;Rentowe|podstawa;Rent.|[ % ];Rentowe|kwota;"
    "Wypadk.|podstawa;Wyp.|[ % ];Wypadk.|kwota;RAZEM|społeczne";
const char* const kTytulyFundusze =
    "|Nazwa Listy;F.Pracy|podstawa;F.Pr.|[ % ];F.Pracy|kwota;F.Gw.Św.|podstawa;F.G.Ś.|[ % ];F.Gw.Św.|kwota;"
    "F.E.Pomost|podstawa;F.E.P.|[ % ];F.E.Pom.|kwota;RAZEM|FIRMA";
const char* const kTytulySwiad =
    "|Nazwa Listy;Kod|ZUS;|Nazwa świadczenia;Okresy| od - do ;ZUS|ile;ZUS|dni;ZUS|kwota;Firma|ile;Firma|dni;"
    "Firma|kwota;F.G.Ś|ile;F.G.Ś|dni;F.G.Ś|kwota";
const QString kPierwszaSkl = QStringLiteral("Kod i nazwa składnika  >>>||Nazwa Listy");

const QString kJustyOsoba = QStringLiteral("LPCPPCPPCPPPCPP");
const QString kJustyFirma = QStringLiteral("LPCPPCPPCPP");
const QString kJustySwiad = QStringLiteral("LCLCCCPCCPCCP");

QString Kw(double x) { return ZloNaStr(x, 0, true, true); }
QString Prc(double x) { return FloNaStrG(x, 15, true); }

TjustGrid* Siatka(QWidget* rodzic, const QString& nazwa, const QString& tytuly, int szerokosc)
{
    auto* g = new TjustGrid(rodzic);
    g->setObjectName(nazwa);
    const int kolumn = static_cast<int>(tytuly.count(QLatin1Char(';'))) + 1;
    g->UstawWymiary(kolumn, 2, 0, 1);
    QStringList szer;
    for (int i = 0; i < kolumn; ++i)
        szer << QString::number(i == 0 ? 150 : szerokosc);
    g->setXkolSzerok(szer.join(QLatin1Char(';')));
    g->setXkolTytuly(tytuly);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// One page: its panel text above its grid.
QWidget* Strona(QTabWidget* strony, const QString& tytul, const QString& opis, TjustGrid* g)
{
    auto* s = new QWidget;
    auto* u = new QVBoxLayout(s);
    auto* l = new QLabel(opis, s);
    l->setWordWrap(true);
    u->addWidget(l);
    g->setParent(s);
    u->addWidget(g, 1);
    strony->addTab(s, tytul);
    return s;
}

} // namespace

QCheckBox* PoleWyboru(QWidget* rodzic, QBoxLayout* uklad, const char* nazwa, const QString& tekst)
{
    auto* c = new QCheckBox(tekst, rodzic);
    c->setObjectName(QString::fromLatin1(nazwa));
    uklad->addWidget(c);
    return c;
}

QGroupBox* GrupaWyboru(QWidget* rodzic, const QString& tytul, const std::array<const char*, 3>& teksty,
                       std::array<QRadioButton*, 3>& przyciski)
{
    auto* g = new QGroupBox(tytul, rodzic);
    auto* u = new QVBoxLayout(g);
    for (std::size_t i = 0; i < 3; ++i) {
        przyciski[i] = new QRadioButton(QString::fromUtf8(teksty[i]), g);
        u->addWidget(przyciski[i]);
    }
    return g;
}

int Wybrany(const std::array<QRadioButton*, 3>& przyciski)
{
    for (int i = 0; i < 3; ++i)
        if (przyciski[static_cast<std::size_t>(i)]->isChecked())
            return i;
    return 0;
}

TopcjeKarty& OpcjeKarty()
{
    static TopcjeKarty o;
    return o;
}

TzesKarta* OtwartaKarta() { return Karta.data(); }

// ------------------------------------------------------------------ dialog

void TdialogFormatu::keyPressEvent(QKeyEvent* e)
{
    int klawisz = e->key();
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier)
        KlawiszPrzejscia(this, klawisz);
    if (klawisz == 0)
        e->accept();
    else
        QDialog::keyPressEvent(e);
}

void TdialogFormatu::DodajElementy(QWidget* elementy, QBoxLayout* uklad)
{
    cbWyplaty = PoleWyboru(elementy, uklad, "cbWyplaty", QStringLiteral("Wypłaty - główne parametry"));
    cbSkladnik = PoleWyboru(elementy, uklad, "cbSkladnik", QStringLiteral("Składniki płacowe wypłat"));
    cbOsobaZUS = PoleWyboru(elementy, uklad, "cbOsobaZUS", QStringLiteral("Ubezpieczenia - osoba"));
    cbFirmaZUS = PoleWyboru(elementy, uklad, "cbFirmaZUS", QStringLiteral("Ubezpieczenia - płatnik"));
    cbFundusze = PoleWyboru(elementy, uklad, "cbFundusze", QStringLiteral("Fundusze - płatnik"));
    cbSwiadcz = PoleWyboru(elementy, uklad, "cbSwiadcz", QStringLiteral("Świadczenia - ZUS, płatnik"));
}

QGroupBox* TdialogFormatu::GrupaRodzaju(const char* kazdyRodzaj)
{
    return GrupaWyboru(this, QStringLiteral(" Rodzaj wypłat "),
                       {"Wynagrodzenia za pracę", "Umowy zlecenia, o dzieło i inne", kazdyRodzaj}, RadioDochod);
}

void TdialogFormatu::DodajPrzyciski(QBoxLayout* uklad, const std::function<void(bool naEkran)>& wybor,
                                    const char* szyk, const QList<QWidget*>& dodatkowe)
{
    const TprzyciskiEkranDruk p = DodajPrzyciskiEkranDruk(uklad, this, wybor, szyk, dodatkowe);
    BtnWyswietl = p.wyswietl;
    BtnDrukuj = p.drukuj;
    BtnAnuluj = p.zamknij;
}

void TdialogFormatu::PokazOpcje(const TopcjeFormatu& o)
{
    cbWyplaty->setChecked(o.wyplaty);
    cbSkladnik->setChecked(o.skladnik);
    cbOsobaZUS->setChecked(o.osobaZUS);
    cbFirmaZUS->setChecked(o.firmaZUS);
    cbFundusze->setChecked(o.fundusze);
    cbSwiadcz->setChecked(o.swiadcz);
    RadioDochod[o.nrSekcji]->setChecked(true);
    cbRyczalty->setChecked(o.ryczalty);
    cbDatyList->setChecked(o.datyList);
}

bool TdialogFormatu::Wybrano(bool& naEkran)
{
    const bool ok = exec() == QDialog::Accepted;
    naEkran = FnaEkran;
    return ok;
}

void TdialogFormatu::ZapiszOpcje(TopcjeFormatu& o, bool naEkran)
{
    FnaEkran = naEkran;
    o.wyplaty = cbWyplaty->isChecked();
    o.skladnik = cbSkladnik->isChecked();
    o.osobaZUS = cbOsobaZUS->isChecked();
    o.firmaZUS = cbFirmaZUS->isChecked();
    o.fundusze = cbFundusze->isChecked();
    o.swiadcz = cbSwiadcz->isChecked();
    o.nrSekcji = static_cast<TnrSekcPlac>(Wybrany(RadioDochod));
    o.ryczalty = cbRyczalty->isChecked();
    o.datyList = cbDatyList->isChecked();
    o.naEkran = naEkran;
}

TzesKartaPar::TzesKartaPar(QWidget* wlasciciel) : TdialogFormatu(wlasciciel)
{
    setObjectName(QStringLiteral("zesKartaPar"));
    setWindowTitle(QStringLiteral("Karta wynagrodzeń  - format"));
    UstawTematPomocy(this, kTematPomocyZesKarta);
    auto* uklad = new QVBoxLayout(this);
    auto* tytul = new QHBoxLayout;
    tytul->addWidget(new QLabel(QStringLiteral("Nagłówek wydruku kart"), this));
    EdyTytul = new QLineEdit(this);
    EdyTytul->setObjectName(QStringLiteral("EdyTytul"));
    tytul->addWidget(EdyTytul, 1);
    uklad->addLayout(tytul);

    auto* srodek = new QHBoxLayout;
    auto* elementy = new QGroupBox(QStringLiteral(" Elementy "), this);
    auto* ue = new QVBoxLayout(elementy);
    ue->addWidget(new QLabel(QStringLiteral("Wybór dotyczy tylko wydruku. (wyświetlany zawsze komplet)"), elementy));
    cbDaneOsob = PoleWyboru(elementy, ue, "cbDaneOsob", QStringLiteral("Skrócone dane osobowe"));
    cbSpisList = PoleWyboru(elementy, ue, "cbSpisList", QStringLiteral("Listy płac - wykaz kontrolny"));
    DodajElementy(elementy, ue);
    srodek->addWidget(elementy);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(GrupaWyboru(this, QStringLiteral(" Osoby "),
                           {"Zatrudnione na umowę o pracę", "Zatrudnienie \"obce\" - wykonujący umowy itp.",
                            "Wszyscy zapisani w kadrach"},
                           RadioOsoby));
    prawa->addWidget(GrupaRodzaju("Każdy rodzaj   ( bez wykazanych na PIT-8aR )"));
    auto* dol = new QHBoxLayout;
    dol->addWidget(GrupaWyboru(this, QStringLiteral("Zakres druku "),
                         {"Aktualna osoba", "Komplet osób", "Od aktualnej osoby do końca"}, RadioZakres));
    dol->addWidget(GrupaWyboru(this, QStringLiteral(" Odstęp wierszy "), {"Większy", "Średni", "Mniejszy"},
                         RadioFont));
    prawa->addLayout(dol);
    srodek->addLayout(prawa);
    uklad->addLayout(srodek);
    auto* opcje = new QVBoxLayout;
    cbRyczalty = PoleWyboru(this, opcje, "cbRyczalty",
                      QStringLiteral("Dodatkowo sumuj wypłaty opodatkowane ryczałtowo, wykazywane na Pit 8aR"));
    cbDatyList = PoleWyboru(this, opcje, "cbDatyList",
                      QStringLiteral("Bez wypłat, o dacie wcześniejszej od daty zatrudnienia   ( kilkakrotnie "
                                     "zatrudniani w roku ) "));
    uklad->addLayout(opcje);

    BtnDrukarka = PrzyciskDrukarki(this);
    // Printing wants some pay data chosen; the screen shows what there is.
    DodajPrzyciski(
        uklad,
        [this](bool naEkran) {
            if (!naEkran && !cbWyplaty->isChecked() && !cbSkladnik->isChecked() && !cbOsobaZUS->isChecked() &&
                !cbFirmaZUS->isChecked() && !cbSwiadcz->isChecked()) {
                KomunikatOkna(this, QStringLiteral("!Nie wybrano żadnych danych płacowych do wydruku !"));
                return;
            }
            Zamknij(naEkran);
        },
        "WD+Z", {BtnDrukarka});
    UstawWygladFormy(this);

    const TopcjeKarty& o = OpcjeKarty();
    PokazOpcje(o);
    EdyTytul->setText(o.tytul);
    cbDaneOsob->setChecked(o.daneOsob);
    cbSpisList->setChecked(o.spisList);
    RadioOsoby[o.nrZatrud]->setChecked(true);
    RadioZakres[std::min<std::size_t>(static_cast<std::size_t>(o.zakres), 2)]->setChecked(true);
    RadioFont[static_cast<std::size_t>(qBound(0, o.gestosc, 2))]->setChecked(true);
    OsobyClick();
    ZakresClick();

    for (QRadioButton* r : RadioOsoby)
        PolaczStrzezone(r, &QRadioButton::clicked, this, [this] { OsobyClick(); });
    for (QRadioButton* r : RadioZakres)
        PolaczStrzezone(r, &QRadioButton::clicked, this, [this] { ZakresClick(); });
}

void TzesKartaPar::OsobyClick()
{
    const int osoby = Wybrany(RadioOsoby);
    cbRyczalty->setEnabled(osoby != rz_Pracownik);
    cbDatyList->setEnabled(osoby != rz_OsobaObca);
    for (QCheckBox* c : {cbRyczalty, cbDatyList})
        if (!c->isEnabled())
            c->setChecked(false);
}

void TzesKartaPar::ZakresClick() { BtnWyswietl->setEnabled(Wybrany(RadioZakres) == static_cast<int>(Tzakres::za_taPozyc)); }

void TzesKartaPar::Zamknij(bool naEkran)
{
    TopcjeKarty& o = OpcjeKarty();
    ZapiszOpcje(o, naEkran);
    o.tytul = EdyTytul->text();
    o.daneOsob = cbDaneOsob->isChecked();
    o.spisList = cbSpisList->isChecked();
    o.nrZatrud = static_cast<TrodzZatrud>(Wybrany(RadioOsoby));
    o.zakres = static_cast<Tzakres>(Wybrany(RadioZakres));
    o.gestosc = Wybrany(RadioFont);
    accept();
}


bool BrakOtwartejKarty(QWidget* okno)
{
    return BrakOtwartegoOkna(Karta, okno,
                             QStringLiteral("Aktualnie na tej lub innej planszy zestawienia |jest prezentowana karta "
                                            "wynagrodzeń pracownika.|Musisz zakończyć proces aby rozpocząć nowy."));
}

void StartKarta(const TparamPlace& blok)
{
    auto* karta = new TzesKarta(blok.Forma);
    karta->setWindowTitle(karta->windowTitle() + blok.Xstatus.NazTabeli);
    karta->Fopcje = OpcjeKarty();
    karta->LabTytul->setText(karta->Fopcje.tytul);
    UruchomRaportOsoby(karta, blok, true, QStringLiteral("XBrak danych wypłat dla karty wynagrodzeń"),
                       [karta] { karta->Uruchom(); });
}

// ------------------------------------------------------------------ person report windows

TzesOsoby::TzesOsoby(QWidget* zestaw, const char* nazwa, int tematPomocy) : QWidget(nullptr, Qt::Window), FZES(zestaw)
{
    setObjectName(QString::fromLatin1(nazwa));
    setAttribute(Qt::WA_DeleteOnClose);
    UstawTematPomocy(this, tematPomocy);
    // Owned by its set window: closing that window takes the report along.
    if (zestaw)
        connect(zestaw, &QObject::destroyed, this, [this] {
            FZES = nullptr;
            delete this;
        });
}

TzesOsoby::~TzesOsoby()
{
    if (FZES && FZES->isVisible()) {
        FZES->setEnabled(true);
        FZES->raise();
        FZES->activateWindow();
    }
}

bool BrakOtwartegoOkna(const TzesOsoby* otwarte, QWidget* okno, const QString& komunikat)
{
    if (!otwarte)
        return true;
    KomunikatOkna(okno, komunikat);
    return false;
}

TrekordPlac TzesOsoby::WyplataRozliczona() const
{
    TrekordPlac R = FMP->RplacyKompletny();
    FfunduszPracy.Rozlicz(R);
    return R;
}

void UruchomRaportOsoby(TzesOsoby* okno, const TparamPlace& blok, bool gotowy, const QString& brakDanych,
                        const std::function<void()>& bieg)
{
    try {
        okno->Fparam = blok;
        okno->FMP = dynamic_cast<TModulPlace*>(blok.MP);
        okno->FMK = blok.MK;
        WymagajKomunikat(okno->FMP && okno->FMK && gotowy, brakDanych);
        okno->FfunduszPracy = okno->FMP->FunduszPracyMiesiaca();
        if (okno->FZES)
            okno->FZES->setEnabled(false);
        bieg();
    } catch (...) {
        // Released first, so the set window is enabled again under the message.
        delete okno;
        QApplication::processEvents();
        throw;
    }
    if (!okno->isVisible())
        delete okno;
}

// ------------------------------------------------------------------ window

TzesKarta::TzesKarta(QWidget* zestaw) : TzesOsoby(zestaw, "zesKarta", kTematPomocyZesKarta)
{
    Karta = this;
    setWindowTitle(QStringLiteral("Karta wynagrodzeń - dane z kartoteki   "));
    setWindowIcon(Obrazki::IkoApli16().Ikona(11));
    auto* uklad = new QVBoxLayout(this);
    Strony = new QTabWidget(this);
    uklad->addWidget(Strony, 1);

    auto* osoba = new QWidget;
    auto* uo = new QVBoxLayout(osoba);
    LabOsoba = new QLabel(osoba);
    LabOsoba->setObjectName(QStringLiteral("LabOsoba"));
    LabTytul = new QLabel(osoba);
    LabTytul->setObjectName(QStringLiteral("LabTytul"));
    uo->addWidget(LabOsoba);
    uo->addWidget(LabTytul);
    auto* obok = new QHBoxLayout;
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(new QLabel(QStringLiteral("Uwzględniono następujące listy płac:"), osoba));
    ListaList = new QListWidget(osoba);
    ListaList->setObjectName(QStringLiteral("ListaList"));
    lewa->addWidget(ListaList, 1);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(new QLabel(QStringLiteral("Skrócone dane osobowe:"), osoba));
    gridDane = Siatka(osoba, QStringLiteral("gridDane"), QStringLiteral("parametr;                    wartość"), 220);
    gridDane->UstawWymiary(2, 37, 0, 1);
    gridDane->setXkolTytuly(QStringLiteral("parametr;                    wartość"));
    prawa->addWidget(gridDane, 1);
    obok->addLayout(lewa, 1);
    obok->addLayout(prawa, 1);
    uo->addLayout(obok, 1);
    Strony->addTab(osoba, QStringLiteral("Osoba - listy "));

    gridWypla = Siatka(nullptr, QStringLiteral("gridWypla"), QString::fromUtf8(kTytulyWypla), 90);
    Strona(Strony, QStringLiteral("  Wypłaty  "),
           QStringLiteral("Najważniejsze parametry wypłat  - kolumna \"Narastająca suma doch.\" zawiera sumy dochodów "
                          "do kolejnych wierszy"),
           gridWypla);
    gridSklad = Siatka(nullptr, QStringLiteral("gridSklad"), kPierwszaSkl, 110);
    Strona(Strony, QStringLiteral("  Składniki  "),
           QStringLiteral("Składniki płacy - dodatki i potrącenia  -  w nagłówku każdej kolumny wpisano znak, kod "
                          "oraz nazwę składnika"),
           gridSklad);
    gridOsoba = Siatka(nullptr, QStringLiteral("gridOsoba"), QString::fromUtf8(kTytulyOsoba), 80);
    Strona(Strony, QStringLiteral("Ubezp. - Osoba "),
           QStringLiteral("Ubezpieczenia  społeczne - część  płacona przez ubezpieczonego  i  ubezp. zdrowotne"),
           gridOsoba);
    gridFirma = Siatka(nullptr, QStringLiteral("gridFirma"), QString::fromUtf8(kTytulyFirma), 80);
    Strona(Strony, QStringLiteral("Ubezp. - Płatnik"),
           QStringLiteral("Ubezpieczenia społeczne - część pracodawcy.  Ich wartość zsumowana ze składkami na "
                          "fundusze - w tabelce funduszy."),
           gridFirma);
    GridFundusze = Siatka(nullptr, QStringLiteral("GridFundusze"), QString::fromUtf8(kTytulyFundusze), 80);
    Strona(Strony, QStringLiteral("Fund. i suma - Płatnik"),
           QStringLiteral("Fundusze płacone przez pracodawcę  i  \"RAZEM FIRMA\" - suma ubezpieczeń i funduszy "
                          "płaconych przez pracodawcę."),
           GridFundusze);
    gridSwiad = Siatka(nullptr, QStringLiteral("gridSwiad"), QString::fromUtf8(kTytulySwiad), 60);
    Strona(Strony, QStringLiteral("Świadczenia "),
           QStringLiteral("Świadczenia i przerwy.   \"Firma\" - oznacza płatnika  lub  PFRON.    \"F.G.Ś.\" - "
                          "fundusz gwarantow. świadcz."),
           gridSwiad);

    auto* dol = new QHBoxLayout;
    dol->addWidget(new QLabel(QStringLiteral("Wartości z kolumn można kopiować do schowka."), this), 1);
    BtnZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BtnZamknij->setObjectName(QStringLiteral("BtnZamknij"));
    dol->addWidget(BtnZamknij);
    uklad->addLayout(dol);
    PolaczStrzezone(BtnZamknij, &QPushButton::clicked, this, [this] { close(); });
    Fczekaj = new TDlgCzekaj(this);
    Strony->setCurrentIndex(0);
    UstawWygladFormy(this);
    resize(900, 560);
    for (int i = 0; i < 36; ++i)
        gridDane->setCells(0, i + 1, QString::fromUtf8(kEtykietyDanych[i]));
    // Amounts to the right, rates, codes and counts centred, as printed.
    gridDane->setXkolJustuj(QStringLiteral("PL"));
    gridWypla->setXkolJustuj(QStringLiteral("L") + QString(15, u'P') + QStringLiteral("C") + QString(8, u'P'));
    gridOsoba->setXkolJustuj(kJustyOsoba);
    gridFirma->setXkolJustuj(kJustyFirma);
    GridFundusze->setXkolJustuj(kJustyFirma);
    gridSwiad->setXkolJustuj(kJustySwiad);
}

// ------------------------------------------------------------------ run

void TzesKarta::Uruchom()
{
    QApplication::processEvents();
    ZbiorDanych* ds = FMP->Place;
    const Tgodnosc biezaca = FMP->PlaceWydajGodn();
    FMP->SortujPoOsobach();
    WymagajKomunikat(!ds->Pusty(), kBrakWyplat);
    ds->WylaczKontrolki();
    FMP->PamietajZnacznik();
    const auto wroc = qScopeGuard([this, ds] {
        Fczekaj->hide();
        Strzez([&] { FMP->SkoczDoZnacznika(); });
        ds->WlaczKontrolki();
    });
    const auto otworz = [this] {
        // The card is printed across the sheet.
        if (!OtworzDrukarke(Torientacja::poziomo))
            return false;
        AktualnaDrukarka->FormatUzytkowy({100, 0, 0, 0}, 100);
        StartDokumentu();
        return true;
    };
    if (Fopcje.zakres == Tzakres::za_taPozyc) {
        WymagajKomunikat(FMP->JestPierwszaWyplata(biezaca), QStringLiteral("XNie znaleziono nazwiska !"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        {
            const auto kursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
            CzytajOsobe();
        }
        WymagajKomunikat(Drukowalna(), kBrakWyplat);
        if (Fopcje.naEkran) {
            show();
            return;
        }
        if (!otworz())
            return;
        const auto zamknij = qScopeGuard([] { ZamknijDrukarke(); });
        DrukujKarte();
        return;
    }

    const auto pomin = [this] { ++(Fzgodne == 0 ? FbezWyplat : FbezDanych); };
    Fczekaj->AutoStart(FMP->SzacujRek(), QStringLiteral("Poszukiwanie wypłaty spełniającej zadane warunki"), true);
    if (Fopcje.zakres == Tzakres::za_Komplet)
        ds->Pierwszy();
    else
        WymagajKomunikat(FMP->JestPierwszaWyplata(biezaca), QStringLiteral("XNie znaleziono nazwiska !"));
    WymagajKomunikat(!ds->Eof(), kBrakWyplat);
    bool jest = false;
    while (!ds->Eof()) {
        CzytajOsobe();
        Fczekaj->AutoPosuw();
        QApplication::processEvents();
        if (Fczekaj->Fanulowano)
            Przerwij();
        if (Drukowalna()) {
            jest = true;
            break;
        }
        pomin();
    }
    Fczekaj->hide();
    WymagajKomunikat(jest, kBrakWyplat);
    if (!otworz())
        return;
    {
        const auto zamknij = qScopeGuard([] { ZamknijDrukarke(); });
        DrukujKarte();
        while (!ds->Eof() && AktualnaDrukarka->DrukarkaDrukuje()) {
            CzytajOsobe();
            if (Drukowalna())
                DrukujKarte();
            else
                pomin();
            QApplication::processEvents();
        }
    }
    if (FbezWyplat + FbezDanych > 0)
        KomunikatOkna(FZES.data(), QStringLiteral("Z zadanego zakresu nie wydrukowano  %1  nazwisk - z tego:|%2   "
                                                  "nazwisk - nie znaleziono wypłat zgodnych z warunkami |%3   "
                                                  "nazwisk - znaleziono takie wypłaty, jednak wypłaty te|       nie "
                                                  "zawierały zadanych parametrów płacy")
                                       .arg(FbezWyplat + FbezDanych)
                                       .arg(FbezWyplat)
                                       .arg(FbezDanych));
}

bool WyplataZgodna(const TrekordPlac& R, TnrSekcPlac sekcja, bool ryczalty, bool datyList, bool obcy,
                   double zatrudniony, bool nierezydent, const TparametryPlac& P)
{
    if ((sekcja == se_Wynagrodzen && R.WyplataInna()) || (sekcja == se_InneWyplaty && !R.WyplataInna()))
        return false;
    if (!ryczalty && R.NaPitRyczalt(nierezydent, P))
        return false;
    return !datyList || obcy || TnazwyList::PorownDaty(R.NazwaListy, zatrudniony) >= 0;
}

bool TzesKarta::PasujeWyplata(const TrekordPlac& R, bool obcy, double zatrudniony, bool nierezydent) const
{
    if ((Fopcje.nrZatrud == rz_Pracownik && obcy) || (Fopcje.nrZatrud == rz_OsobaObca && !obcy))
        return false;
    return WyplataZgodna(R, Fopcje.nrSekcji, Fopcje.ryczalty, Fopcje.datyList, obcy, zatrudniony, nierezydent,
                         FMP->ParametryObliczen());
}

void TzesKarta::CzytajOsobe()
{
    ZbiorDanych* ds = FMP->Place;
    FsumyPlac.Czysc();
    LabOsoba->clear();
    for (int i = 1; i <= 36; ++i)
        gridDane->setCells(1, i, QString());
    Wyczysc();
    Fzgodne = 0;
    if (ds->Eof())
        return;
    FrekPlac = WyplataRozliczona();
    Fgodnosc = FrekPlac.Godnosc;
    FrekKadr.Czysc();
    FMK->RSkadryRelacyjne(Fgodnosc, FrekKadr);
    const bool obcy = FrekKadr.CharZatrudObcy();
    const double zatrudniony = FrekKadr.Zatrudniony;
    const bool nierezydent = FrekKadr.Nierezydent;
    LabOsoba->setText(Fgodnosc.ExRozw(false, QStringLiteral(" ")));
    WypelnijDaneOsoby();
    while (!ds->Eof() && FrekPlac.Godnosc.TaSama(Fgodnosc)) {
        if (PasujeWyplata(FrekPlac, obcy, zatrudniony, nierezydent)) {
            FsumyPlac.DosumujRekord(FrekPlac, Fzgodne == 0);
            ++Fzgodne;
            WierszWyplaty(FrekPlac);
        }
        ds->Nastepny();
        if (!ds->Eof())
            FrekPlac = WyplataRozliczona();
    }
    FsumyPlac.NazwaListy = kRazem;
    Sumy();
}

bool TzesKarta::Drukowalna() const
{
    return (Fopcje.wyplaty && FparametryOk) || (Fopcje.skladnik && FskladnikiOk) ||
           (Fopcje.osobaZUS && FubezOsobaOk) || (Fopcje.firmaZUS && FubezFirmaOk) ||
           (Fopcje.fundusze && FfundFirmaOk) || (Fopcje.swiadcz && FswiadczenOk);
}

// ------------------------------------------------------------------ tables

void TzesKarta::WierszDoSiatki(TjustGrid* g, const QStringList& cele)
{
    const int y = g->RowCount() - 1;
    const QString zero = QStringLiteral("0,00");
    for (int x = 0; x < cele.size() && x < g->ColCount(); ++x) {
        const QString& t = cele[x];
        g->setCells(x, y, t == QLatin1String("0") || t == zero ? QString() : t);
    }
}

void TzesKarta::DopiszWiersz(TjustGrid* g) { g->setRowCount(g->rowCount() + 1); }

void TzesKarta::Wyczysc()
{
    ListaList->clear();
    for (TjustGrid* g : {gridWypla, gridOsoba, gridFirma, GridFundusze, gridSwiad}) {
        g->clearContents();
        g->setRowCount(1);
    }
    FcalkaDoch = 0;
    gridSklad->clearContents();
    gridSklad->UstawWymiary(1, 2, 0, 1);
    FtytulySkl = QStringList{kPierwszaSkl};
    gridSklad->setXkolTytuly(kPierwszaSkl);
    FkwotySkl.assign(1, std::vector<double>(1, 0.0));
    FzusPlaFun = {};
    FpodstawyFunduszy = {};
    FparametryOk = FskladnikiOk = FubezOsobaOk = FubezFirmaOk = FfundFirmaOk = FswiadczenOk = false;
}

void TzesKarta::WierszWyplaty(const TrekordPlac& R)
{
    ListaList->addItem(R.NazwaListy);
    const auto wyplaty = [this](const TrekordPlac& r, bool suma) {
        std::array<double, 3> inne{};
        for (int k = 1; k <= 3; ++k)
            inne[static_cast<std::size_t>(k - 1)] =
                suma ? r.Sumy_UlgInne[k] : (r.RodzUlgiIn == k ? r.PrzychUInna : 0.0);
        WierszDoSiatki(gridWypla, {r.NazwaListy, Kw(r.Wynagrodz), Kw(r.Razem), Kw(r.PPKwliczaFir()),
                                   Kw(r.PodsTeoret), Kw(r.PrzychUlgaXX), Kw(inne[0]), Kw(inne[1]), Kw(inne[2]),
                                   Kw(r.Brutto), Kw(r.UbOsobyERC), Kw(r.Przychod), Kw(r.WarUzysk),
                                   Kw(r.UlgaEkstra), Kw(r.Dochod), Kw(FcalkaDoch), Prc(r.PrcPodatku),
                                   Kw(r.Odliczenia), Kw(r.USplusKCh), Kw(r.WartoscKCh), Kw(r.ZalPodatku),
                                   Kw(r.ZalZaniech), Kw(r.DoUrzedu), Kw(r.WarPPKSumPan), Kw(r.DoWyplaty)});
    };
    FcalkaDoch += R.Dochod;
    wyplaty(R, false);
    DopiszWiersz(gridWypla);
    FparametryOk = true;

    // Components: a column per type met, found by its exact title from the right.
    if (R.IleSkladnUzytych() > 0) {
        std::vector<double>& wiersz = FkwotySkl.back();
        for (int i = 1; i <= R.IleSkladnUzytych(); ++i) {
            const TskladnikPlacy& s = R.Skladniki[i];
            const int x = KolumnaSkladnika(s.SKopis.SKsymbol + QLatin1Char('|') +
                                           (s.SKopis.SKminus ? QStringLiteral("- ") : QStringLiteral("+ ")) +
                                           s.SKopis.SKnazwa);
            wiersz.resize(FtytulySkl.size(), 0.0);
            wiersz[static_cast<std::size_t>(x)] += s.SKzloty;
        }
        const int y = gridSklad->RowCount() - 1;
        gridSklad->setCells(0, y, R.NazwaListy);
        for (int x = 1; x < FtytulySkl.size(); ++x)
            gridSklad->setCells(x, y, FloNaStr(wiersz[static_cast<std::size_t>(x)], false));
        FkwotySkl.emplace_back(FtytulySkl.size(), 0.0);
        DopiszWiersz(gridSklad);
        FskladnikiOk = true;
    }

    const TubezpOsoby& u = R.Ubezpiecze;
    if (u[ru_Emeryt].Objety || u[ru_Rentow].Objety || u[ru_Chorob].Objety || u[ru_Zdrowo].Objety ||
        R.UbOsobyERC != 0 || R.UbezpOsoby != 0) {
        QStringList c{R.NazwaListy};
        for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow, ru_Chorob})
            c << Kw(u[ru].podstawa) << Prc(u[ru].PrcOsoby) << Kw(u[ru].WarOsoby);
        c << Kw(R.UbOsobyERC) << Kw(u[ru_Zdrowo].podstawa) << Prc(u[ru_Zdrowo].PrcOsoby) << Kw(u[ru_Zdrowo].WarOsoby)
          << Kw(R.UbezpOsoby);
        WierszDoSiatki(gridOsoba, c);
        DopiszWiersz(gridOsoba);
        FubezOsobaOk = true;
    }
    if (u[ru_Emeryt].Objety || u[ru_Rentow].Objety || u[ru_Wypadk].Objety || R.UbZaklaERW != 0 ||
        R.UbezpFirmy != 0) {
        QStringList c{R.NazwaListy};
        for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow, ru_Wypadk})
            c << Kw(u[ru].podstawa) << Prc(u[ru].PrcFirmy) << Kw(u[ru].WarFirmy);
        c << Kw(R.UbZaklaERW);
        WierszDoSiatki(gridFirma, c);
        DopiszWiersz(gridFirma);
        FubezFirmaOk = true;
    }
    if (u[ru_FunPra].Objety || u[ru_FunGwS].Objety || u[ru_FunEmP].Objety) {
        QStringList c{R.NazwaListy};
        // A fund the payment bears nothing of (the threshold, the age) shows no base, as in the summary.
        for (TrodzajUbezp ru : {ru_FunPra, ru_FunGwS, ru_FunEmP}) {
            const double podstawa = PodstawaWBloku(R, ru);
            FpodstawyFunduszy[ru] += podstawa;
            c << Kw(podstawa) << Prc(u[ru].PrcFirmy) << Kw(u[ru].WarFirmy);
        }
        c << Kw(R.UbezpFirmy);
        WierszDoSiatki(GridFundusze, c);
        DopiszWiersz(GridFundusze);
        FfundFirmaOk = true;
    }

    // Benefits: one row per kind, a further row for each further period.
    TsumyASW sumy;
    double wartosc = 0;
    R.WyszukajSumujASW(true, wartosc, sumy);
    for (int k = 0; k < LiczbaAbsencSwiadcz; ++k) {
        const TsumkaASW& a = sumy.sumki[static_cast<std::size_t>(k)];
        if (a.fWartosc == 0 && a.nLiczDni == 0 && a.nIleWypl == 0)
            continue;
        const TdefiAbsSwiadcz def = TsumyASW::WydajDef(static_cast<TabsencSwiadcz>(k));
        const int grupa = def.InSwiadFirmy() ? 1 : def.InSwiadFgwSw() ? 2 : 0;
        QStringList c{R.NazwaListy, def.sNumerSw(), def.NazwaSw(), QString()};
        for (int g = 0; g < 3; ++g)
            if (g == grupa)
                c << QString::number(a.nIleWypl) << QString::number(a.nLiczDni) << Kw(a.fWartosc);
            else
                c << QString() << QString() << QString();
        TgrupaSwiadczen& s = FzusPlaFun[static_cast<std::size_t>(grupa)];
        s.ile += a.nIleWypl;
        s.dni += a.nLiczDni;
        s.kwota += a.fWartosc;
        const int okresow = static_cast<int>(std::min(a.stringOd.size(), a.stringDo.size()) / 4);
        for (int i = 0; i < std::max(okresow, 1); ++i) {
            if (i < okresow) {
                const QString od = a.stringOd.mid(i * 4, 4), doDnia = a.stringDo.mid(i * 4, 4);
                const QString okres = QStringLiteral("%1.%2 - %3.%4")
                                          .arg(od.left(2), od.mid(2, 2), doDnia.left(2), doDnia.mid(2, 2));
                if (i == 0)
                    c[3] = okres;
                else
                    c = QStringList{QString(), QString(), QString(), okres};
            }
            WierszDoSiatki(gridSwiad, c);
            DopiszWiersz(gridSwiad);
        }
        FswiadczenOk = true;
    }
}

int TzesKarta::KolumnaSkladnika(const QString& tytul)
{
    for (int x = static_cast<int>(FtytulySkl.size()) - 1; x > 0; --x)
        if (FtytulySkl[x] == tytul)
            return x;
    FtytulySkl << tytul;
    const int x = static_cast<int>(FtytulySkl.size()) - 1;
    gridSklad->UstawWymiary(x + 1, gridSklad->RowCount(), 0, 1);
    gridSklad->setXkolTytuly(FtytulySkl.join(QLatin1Char(';')));
    gridSklad->setXkolJustuj(QStringLiteral("L") + QString(x, u'P'));
    for (std::vector<double>& w : FkwotySkl)
        w.resize(FtytulySkl.size(), 0.0);
    return x;
}

void TzesKarta::Sumy()
{
    const TrekordPlac& S = FsumyPlac;
    if (FparametryOk) {
        FcalkaDoch = S.Dochod;
        WierszDoSiatki(gridWypla,
                       {S.NazwaListy, Kw(S.Wynagrodz), Kw(S.Razem), Kw(S.PPKwliczaFir()), Kw(S.PodsTeoret),
                        Kw(S.PrzychUlgaXX), Kw(S.Sumy_UlgInne[1]), Kw(S.Sumy_UlgInne[2]), Kw(S.Sumy_UlgInne[3]),
                        Kw(S.Brutto), Kw(S.UbOsobyERC), Kw(S.Przychod), Kw(S.WarUzysk), Kw(S.UlgaEkstra),
                        Kw(S.Dochod), Kw(FcalkaDoch), Prc(S.PrcPodatku), Kw(S.Odliczenia), Kw(S.USplusKCh),
                        Kw(S.WartoscKCh), Kw(S.ZalPodatku), Kw(S.ZalZaniech), Kw(S.DoUrzedu), Kw(S.WarPPKSumPan),
                        Kw(S.DoWyplaty)});
    }
    if (FskladnikiOk) {
        const int kolumn = static_cast<int>(FtytulySkl.size());
        std::vector<double> razem(static_cast<std::size_t>(kolumn), 0.0);
        const int wierszy = static_cast<int>(FkwotySkl.size()) - 1;
        for (int y = 0; y < wierszy; ++y)
            for (int x = 1; x < kolumn; ++x) {
                const double v = FkwotySkl[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                razem[static_cast<std::size_t>(x)] += v;
                gridSklad->setCells(x, y + 1, v == 0 ? QString() : Kw(v));
            }
        gridSklad->setCells(0, wierszy + 1, kRazem);
        for (int x = 1; x < kolumn; ++x) {
            const double v = razem[static_cast<std::size_t>(x)];
            gridSklad->setCells(x, wierszy + 1, v == 0 ? QString() : Kw(v));
        }
    }
    const TubezpOsoby& u = S.Ubezpiecze;
    if (FubezOsobaOk) {
        QStringList c{S.NazwaListy};
        for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow, ru_Chorob})
            c << Kw(u[ru].podstawa) << Prc(u[ru].PrcOsoby) << Kw(u[ru].WarOsoby);
        c << Kw(S.UbOsobyERC) << Kw(u[ru_Zdrowo].podstawa) << Prc(u[ru_Zdrowo].PrcOsoby) << Kw(u[ru_Zdrowo].WarOsoby)
          << Kw(S.UbezpOsoby);
        WierszDoSiatki(gridOsoba, c);
    }
    if (FubezFirmaOk) {
        QStringList c{S.NazwaListy};
        for (TrodzajUbezp ru : {ru_Emeryt, ru_Rentow, ru_Wypadk})
            c << Kw(u[ru].podstawa) << Prc(u[ru].PrcFirmy) << Kw(u[ru].WarFirmy);
        c << Kw(S.UbZaklaERW);
        WierszDoSiatki(gridFirma, c);
    }
    if (FfundFirmaOk) {
        QStringList c{S.NazwaListy};
        for (TrodzajUbezp ru : {ru_FunPra, ru_FunGwS, ru_FunEmP})
            c << Kw(FpodstawyFunduszy[ru]) << Prc(u[ru].PrcFirmy) << Kw(u[ru].WarFirmy);
        c << Kw(S.UbezpFirmy);
        WierszDoSiatki(GridFundusze, c);
    }
    if (FswiadczenOk) {
        QStringList c{kRazem, QString(), QString(), QString()};
        for (const TgrupaSwiadczen& g : FzusPlaFun)
            c << QString::number(g.ile) << QString::number(g.dni) << Kw(g.kwota);
        WierszDoSiatki(gridSwiad, c);
    }
}

void TzesKarta::WypelnijDaneOsoby()
{
    const TrekordKadr& K = FrekKadr;
    const auto data = [](double d) { return d == 0 ? QString() : DatNaStr(d); };
    const QStringList w{data(K.Zatrudniony),
                        data(K.Zwolniony),
                        K.Imie2,
                        K.Ojciec,
                        K.Matka,
                        data(K.Urodzony),
                        K.MsceUrodz,
                        K.NazwRodowe,
                        K.KodWykszt,
                        K.KodZawodu,
                        K.Zawod,
                        K.Obywatel,
                        K.KodDokum,
                        K.Dowod,
                        K.DowodWydal,
                        K.Paszport,
                        K.Pesel,
                        K.Nip,
                        K.Kraj,
                        K.Wojewodz,
                        K.Powiat,
                        K.Kod,
                        K.Miasto,
                        K.Gmina,
                        K.Ulica,
                        K.Dom,
                        K.Mieszk,
                        K.Poczta,
                        K.Skrytka,
                        K.Telefon,
                        K.RRbank.Nazwa,
                        K.Konto,
                        QString(),
                        K.RRskarb.Nazwa,
                        QString(K.RRskarb.Kod + QLatin1Char(' ') + K.RRskarb.Miasto).trimmed(),
                        QString(K.RRskarb.Ulica + QLatin1Char(' ') + K.RRskarb.Dom).trimmed()};
    for (int i = 0; i < w.size(); ++i)
        gridDane->setCells(1, i + 1, w[i]);
}

// ------------------------------------------------------------------ printing

void TzesKarta::StartDokumentu()
{
    Tdrukarka& d = *AktualnaDrukarka;
    d.STARTDOKUMENTU(QStringLiteral("kartoteka  ") + Fparam.Xstatus.NazTabeli, 10, Fopcje.tytul, 1, nullptr, [this] {
        Tdrukarka& dr = *AktualnaDrukarka;
        std::vector<Tkolumna> k(3);
        dr.InicjujKolumny(0, -10, {700, std::max(dr.WymiaryRobo().x() - 960, 100), 250}, {5, 5}, {0, 0, 0, 0}, 0,
                          {just_L, just_C, just_P}, dr.Ar10b, k);
        dr.PiszKolumny(k, {LabOsoba->text(), Fopcje.tytul, QStringLiteral("strona - %1").arg(dr.NumerStrony())},
                       false, false);
        dr.Ydruk += 10;
    });
}

void TzesKarta::WierszDruku(std::vector<Tkolumna>& k, const QStringList& cele, bool naglowek)
{
    Tdrukarka& d = *AktualnaDrukarka;
    if (naglowek) {
        // The titles break their lines at "|"; the row grows to the tallest.
        for (Tkolumna& c : k) {
            c.Czcionka = d.Ar8;
            c.OdRamki = {5, 5};
            c.Justuj = just_CB;
            c.LiczWysok = true;
        }
        d.PiszKolumny(k, cele, false, false);
        return;
    }
    d.PiszKolumny(k, cele, false, false);
}

void TzesKarta::TytulSekcji(const QString& tytul, bool centr, bool brakDanych)
{
    Tdrukarka& d = *AktualnaDrukarka;
    d.UstawCzcionke(Fopcje.gestosc == 2 ? d.Ar8 : d.Ar9);
    if (!d.PozycjaTop())
        d.WierszL(QString());
    const QString t = brakDanych ? tytul + QStringLiteral("  -  brak danych !") : tytul;
    if (centr)
        d.WierszC(t);
    else
        d.WierszL(t);
    if (!brakDanych)
        d.Ydruk += 5;
}

namespace {
// The data rows' font and inner margin by the line spacing.
void KrojDanych(const Tdrukarka& d, int gestosc, Tczcionka& kroj, QPoint& odRamki)
{
    kroj = gestosc == 2 ? d.Ar8 : d.Ar9;
    odRamki = gestosc == 0 ? QPoint(5, 5) : QPoint(1, 1);
}
std::vector<Tjustuj> Justy(const QString& kody)
{
    std::vector<Tjustuj> j;
    for (QChar c : kody)
        j.push_back(c == u'L' ? just_L : c == u'P' ? just_P : just_C);
    return j;
}
} // namespace

void TzesKarta::DrukujSiatke(const TjustGrid* g, const std::vector<int>& szer, const QString& justy)
{
    Tdrukarka& d = *AktualnaDrukarka;
    Tczcionka kroj;
    QPoint odRamki;
    KrojDanych(d, Fopcje.gestosc, kroj, odRamki);
    std::vector<Tkolumna> k(szer.size());
    d.InicjujKolumny(0, -10, szer, odRamki, {1, 1, 1, 1}, 1, Justy(justy), kroj, k);
    std::vector<Tkolumna> n = k;
    QStringList tytuly = g->XkolTytuly().split(QLatin1Char(';'));
    WierszDruku(n, tytuly, true);
    for (int y = 1; y < g->RowCount(); ++y) {
        QStringList w;
        for (int x = 0; x < g->ColCount(); ++x)
            w << g->Cells(x, y);
        WierszDruku(k, w, false);
    }
}

void TzesKarta::DrukujPasma(const TjustGrid* g, bool puste)
{
    Tdrukarka& d = *AktualnaDrukarka;
    Tczcionka kroj;
    QPoint odRamki;
    KrojDanych(d, Fopcje.gestosc, kroj, odRamki);
    const QStringList tytuly = g->XkolTytuly().split(QLatin1Char(';'));
    const int danych = g->ColCount() - 1;
    for (int od = 1; od <= std::max(danych, 1); od += 10) {
        if (od > 1)
            d.WierszL(QString());
        // The first band of the components table keeps its ten cells even when empty.
        const int ile = puste && od == 1 ? 10 : std::min(10, danych - od + 1);
        std::vector<int> szer{450};
        QString justy = QStringLiteral("L");
        for (int i = 0; i < ile; ++i) {
            szer.push_back(215);
            justy += QLatin1Char(tytuly.value(od + i).contains(QStringLiteral("[ % ]")) ? 'C' : 'P');
        }
        std::vector<Tkolumna> k(szer.size());
        d.InicjujKolumny(0, -10, szer, odRamki, {1, 1, 1, 1}, 1, Justy(justy), kroj, k);
        std::vector<Tkolumna> n = k;
        QStringList t{tytuly.value(0)};
        for (int i = 0; i < ile; ++i)
            t << tytuly.value(od + i);
        WierszDruku(n, t, true);
        for (int y = 1; y < g->RowCount(); ++y) {
            QStringList w{g->Cells(0, y)};
            for (int i = 0; i < ile; ++i)
                w << (od + i <= danych ? g->Cells(od + i, y) : QString());
            WierszDruku(k, w, false);
        }
    }
}

void TzesKarta::DrukujKarte()
{
    Tdrukarka& d = *AktualnaDrukarka;
    if (!d.PozycjaTop())
        d.NowaStrona();
    if (Fopcje.daneOsob) {
        TytulSekcji(QStringLiteral("Skrócone dane osobowe:"), true, false);
        std::vector<Tkolumna> k(6);
        d.InicjujKolumny(0, -10, {250, 610, 250, 610, 250, 610}, {5, 1}, {0, 0, 0, 0}, 0,
                         {just_P, just_L, just_P, just_L, just_P, just_L}, d.Ar8, k);
        for (int y = 1; y <= 36; y += 3) {
            QStringList w;
            for (int i = 0; i < 3; ++i)
                w << gridDane->Cells(0, y + i) << gridDane->Cells(1, y + i);
            d.PiszKolumny(k, w, false, false);
        }
    }
    if (Fopcje.spisList) {
        TytulSekcji(QStringLiteral("Uwzględniono następujące listy płac:"), true, false);
        std::vector<Tkolumna> k(5);
        d.InicjujKolumny(0, -10, {510, 510, 510, 510, 510}, {5, 1}, {0, 0, 0, 0}, 0, {}, d.Ar8, k);
        for (int i = 0; i < ListaList->count(); i += 5) {
            QStringList w;
            for (int j = i; j < i + 5; ++j)
                w << (j < ListaList->count() ? ListaList->item(j)->text() : QString());
            d.PiszKolumny(k, w, false, false);
        }
    }
    const auto sekcja = [this](bool wybrana, bool jest, int strona, const std::function<void()>& druk) {
        if (!wybrana)
            return;
        const auto* opis = Strony->widget(strona)->findChild<QLabel*>();
        TytulSekcji(opis ? opis->text() : QString(), false, !jest);
        if (jest)
            druk();
    };
    sekcja(Fopcje.wyplaty, FparametryOk, 1, [this] { DrukujPasma(gridWypla, false); });
    sekcja(Fopcje.skladnik, FskladnikiOk, 2, [this] { DrukujPasma(gridSklad, true); });
    const std::vector<int> ubezp{450, 170, 100, 150, 170, 100, 150, 170, 100, 150, 170, 170, 100, 150, 170};
    sekcja(Fopcje.osobaZUS, FubezOsobaOk, 3,
           [&] { DrukujSiatke(gridOsoba, ubezp, kJustyOsoba); });
    const std::vector<int> firma(ubezp.begin(), ubezp.begin() + 11);
    sekcja(Fopcje.firmaZUS, FubezFirmaOk, 4, [&] { DrukujSiatke(gridFirma, firma, kJustyFirma); });
    sekcja(Fopcje.fundusze, FfundFirmaOk, 5,
           [&] { DrukujSiatke(GridFundusze, firma, kJustyFirma); });
    sekcja(Fopcje.swiadcz, FswiadczenOk, 6, [this] {
        DrukujSiatke(gridSwiad, {450, 110, 400, 230, 110, 110, 215, 110, 110, 215, 110, 110, 215},
                     kJustySwiad);
    });
}
