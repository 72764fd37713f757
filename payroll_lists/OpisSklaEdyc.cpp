#include "payroll_lists/OpisSklaEdyc.h"

#include "database/ModulSkladn.h"
#include "dialogs/Kontekst.h"
#include "domain/UslugiPlanszy.h"
#include "domain/Uzytkownik.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Kolory.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/StronyKodowe.h"
#include "framework/ui/Obrazki.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/Style.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"
#include "payroll_lists/EdycjaSwiadczenia.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int MaksNazwy = 20;

const char* const kTytulyKart[3] = {" Opis składnika ", " Cechy Składnika ", " Schemat obliczeń "};

const char* const kKodyPrywatne[] = {
    "      DODATKI, POTRACENIA - KODY \"PRYWATNE\".",
    "      ( Kody tylko dla lepszej identyfikacji )",
    "99    składnik nie zmienia przychodu - podstawy podatku",
    "11    potrącenie wynagrodzenia ( zmienia przychód )",
    "12    praca w godzinach nadliczbowych wraz z dopłatami",
    "21    premia miesięczna",
    "22    premia kwartalna",
    "31    składniki wynagrodzenia za okresy roczne",
    "32    składniki wynagrodzenia wypłacane jednorazowo",
    "50    inne składniki wynagrodzenia",
};

void TloPola(QLineEdit* e, bool edycja)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, edycja ? QColor(Qt::white) : KolorStylu(31));
    e->setPalette(p);
}

} // namespace

const std::array<TpozycjaCechy, LiczbaPozycjiCech>& PozycjeCechSkladnika()
{
    static const std::array<TpozycjaCechy, LiczbaPozycjiCech> t = {{
        {-1, "               Wpływ na podatki i koszty", nullptr},
        {0, "Wpływa na podstawę podatku dochodowego", nullptr},
        {14, "Wpływa na przychód objęty zwolnieniem z podatku dla osób do 26 lat  ( oraz innymi zwolnieniami )",
         "Wpływa na przychód objęty zwolnieniem z podatku dla osób do 26 lat  ( i innymi zwolnieniami )"},
        {1, "Wpływa na księgowany koszt wynagrodzeń", nullptr},
        {-1, "               Wpływ na podstawę ubezpieczeń", nullptr},
        {2, "Od kwoty składnika naliczane ubezpieczenie Społeczne", nullptr},
        {3, "Naliczane ubezpieczenie Zdrowotne", nullptr},
        {4, "Naliczana składka na Fundusz Pracy", nullptr},
        {5, "Naliczana składka na Fundusz Gwarantowanych Świadczeń", nullptr},
        {13, "Naliczana składka na Fundusz Emerytur Pomostowych", nullptr},
        {-1, "               Sposób wypłacania składnika", nullptr},
        {6, "Nie wypłacaj składnika - to jest świadczenie opłacone przez zakład  ( np. czynsz, ubezpieczenie itp. )",
         "Nie wypłacaj składnika - to świadczenie opłacone przez zakład  ( np. czynsz, ubezpieczenie )"},
        {7, "Jest wypłacany kwartalnie np. premia kwartalna", nullptr},
        {8, "Jest wypłacany w okresach rocznych np. 13-ta pensja", nullptr},
        {-1, "               Wpływ na zasiłek chorobowy", nullptr},
        {9, "Wpływa na podstawę zasiłku chorobowego ( i podobnych )  -  ale jest uzupełniany ( dopełniany )",
         "Wpływa na podstawę zasiłku chorobowego ( i podobnych ) - ale jest uzupełniany (dopełniany)"},
        {12, "Wpływa na podstawę zasiłku chorobowego ( i podobnych )  -  ale jest wliczany w wypłaconej kwocie",
         "Wpływa na podstawę zasiłku chorobowego ( i podobnych ) - jest wliczany w wypłaconej kwocie"},
        {-1, "               Wpływ na ekwiwalent i wynagrodzenie za urlop", nullptr},
        {10, "Wpływa na podstawę ekwiwalentu i  wynagrodzenie za urlop  -  ale jest wyliczany ze średniej",
         "Wpływa na podstawę ekwiwalentu i  wynagrodzenie za urlop - ale jest wyliczany ze średniej"},
        {11, "Wpływa na podstawę ekwiwalentu i  wynagrodzenie za urlop  -  ale jest wliczany w stałej kwocie",
         "Wpływa na podstawę ekwiwalentu i  wynagrodzenie za urlop - jest wliczany w stałej kwocie"},
    }};
    return t;
}

void WypelnijListeCech(QListWidget& lista, const TopisSkladnika& opis, bool naPlanszy)
{
    lista.clear();
    for (const TpozycjaCechy& p : PozycjeCechSkladnika()) {
        const char* tekst = naPlanszy && p.tekstPlanszy ? p.tekstPlanszy : p.tekst;
        auto* w = new QListWidgetItem(QString::fromUtf8(tekst), &lista);
        if (p.flaga < 0) {
            w->setFlags(Qt::ItemIsEnabled);
            w->setBackground(KolorStylu(31));
            QFont f = w->font();
            f.setBold(true);
            w->setFont(f);
            continue;
        }
        w->setFlags(naPlanszy ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        w->setCheckState(opis.SKlogika[static_cast<size_t>(p.flaga)] ? Qt::Checked : Qt::Unchecked);
    }
}

const QString& LiteryDanychDodatkowych()
{
    static const QString l = QStringLiteral("DGPOI");
    return l;
}

QString NazwaDanejDodatkowej(int i)
{
    static const char* const nazwy[LiczbaDanychDodatkowych] = {"Dni", "Godziny", "Procent", "Osoby ile",
                                                                "Inne dane"};
    return i >= 0 && i < LiczbaDanychDodatkowych ? QString::fromUtf8(nazwy[i]) : QString();
}

bool ZnakiStronySystemu(const QString& tekst, const QString& czego)
{
    QString obce;
    for (QChar z : tekst) {
        int niedokladne = 0;
        TekstNaBajtyStrony(QString(z), KodStrony_1250, niedokladne);
        if (niedokladne > 0 && !obce.contains(z))
            obce += z;
    }
    if (obce.isEmpty())
        return true;
    Komunikat(QStringLiteral("X%1 zawiera znaki spoza polskiej strony kodowej Windows-1250:  %2||"
                             "Takie znaki nie mogą zostać zapisane w bazie.")
                  .arg(czego, obce));
    return false;
}

QString SpisKodowSkladnika()
{
    static const QString spis = [] {
        QStringList l;
        for (const char* s : kKodyPrywatne)
            l << QString::fromUtf8(s);
        return l.join(QLatin1Char('|')) + QLatin1Char('|') + SpisKodowSwiadczen();
    }();
    return spis;
}

TOpisSklaEdyc::TOpisSklaEdyc(QWidget* wlasciciel, TModulSkladn* modul, int tryb, const TopisSkladnika& opis,
                             const TopisSkladnika& wzor)
    : QDialog(wlasciciel), Fstary(opis), Fopis(opis), Fschowek(wzor), Fuslugi(tryb), Fmodul(modul)
{
    setObjectName(QStringLiteral("OpisSklaEdyc"));
    setWindowTitle(QStringLiteral(" Składniki płacowe  -  edycja opisu składnika"));
    setWindowIcon(Obrazki::IkoApli16().Ikona(IkonaOpisowSkladnikow));
    UstawTematPomocy(this, TematPomocyOpisowSkladnikow);
    auto* v = new QVBoxLayout(this);
    TytulKarty = new QLabel;
    TytulKarty->setObjectName(QStringLiteral("TytulKarty"));
    QFont ft = TytulKarty->font();
    ft.setBold(true);
    TytulKarty->setFont(ft);
    v->addWidget(TytulKarty);
    Karty = new QStackedWidget;
    v->addWidget(Karty, 1);

    // card 0
    auto* k0 = new QWidget;
    auto* g0 = new QGridLayout(k0);
    g0->addWidget(new QLabel(QStringLiteral("Podstawowe dane identyfikujące składnik  (szczegóły w pomocy - F1)")), 0, 0,
                  1, 3);
    ESymbol = new QLineEdit;
    ESymbol->setObjectName(QStringLiteral("ESymbol"));
    ESymbol->setReadOnly(true);
    ESymbol->setToolTip(QStringLiteral("Symbol jest ustalany przy tworzeniu składnika i nie można go zmienić.\n"
                                       "Można jednak usunąć cały składnik, ale  TYLKO  JEŚLI  GO  NIE UŻYTO."));
    TloPola(ESymbol, false);
    g0->addWidget(new QLabel(QStringLiteral("Symbol składnika")), 1, 0);
    g0->addWidget(ESymbol, 1, 1);
    ENazwa = new QLineEdit;
    ENazwa->setObjectName(QStringLiteral("ENazwa"));
    ENazwa->setMaxLength(MaksNazwy);
    ENazwa->setToolTip(QStringLiteral("Nazwa może zawierać do 20 znaków, aby mieściła\nsię w różnych tabelkach.  "
                                      "Stosuj zrozumiałe skróty."));
    g0->addWidget(new QLabel(QStringLiteral("Nazwa składnika")), 2, 0);
    g0->addWidget(ENazwa, 2, 1);
    EKodZus = new QLineEdit;
    EKodZus->setObjectName(QStringLiteral("EKodZus"));
    EKodZus->setReadOnly(true);
    TloPola(EKodZus, false);
    BtnKodZus = new QPushButton(QStringLiteral("..."));
    BtnKodZus->setObjectName(QStringLiteral("BtnKodZus"));
    BtnKodZus->setToolTip(QStringLiteral("Kody ZUS składników specjalnych  i  \"prywatne\" kody programu.\n3 cyfrowe "
                                         "kody ZUS  identyfikują składnik dla raportu  ZUS  RSA\n2 cyfrowe kody "
                                         "\"prywatne\" przypisuj składnikom bez kodów ZUS."));
    g0->addWidget(new QLabel(QStringLiteral("Kod ZUS")), 3, 0);
    g0->addWidget(EKodZus, 3, 1);
    g0->addWidget(BtnKodZus, 3, 2);
    auto* rodzaj = new QGroupBox(QStringLiteral("Rodzaj  składnika   "));
    auto* hr = new QHBoxLayout(rodzaj);
    RbPlus = new QRadioButton(QStringLiteral("+  Dodatek"));
    RbPlus->setObjectName(QStringLiteral("RbPlus"));
    RbMinus = new QRadioButton(QStringLiteral("–  Potrącenie"));
    RbMinus->setObjectName(QStringLiteral("RbMinus"));
    hr->addWidget(RbPlus);
    hr->addWidget(RbMinus);
    g0->addWidget(rodzaj, 4, 0, 1, 3);
    BtnWzor = new QPushButton(QStringLiteral("Pozostałe parametry skopiuj ze składnika  zapisanego  jako WZÓR"));
    BtnWzor->setObjectName(QStringLiteral("BtnWzor"));
    g0->addWidget(BtnWzor, 5, 0, 1, 3);
    g0->setRowStretch(6, 1);
    Karty->addWidget(k0);

    // card 1
    auto* k1 = new QWidget;
    auto* v1 = new QVBoxLayout(k1);
    auto* legenda = new QLabel(QStringLiteral("Zaznacz cechy składnika.    \"wpływ\"  oznacza że,  dodatek zwiększa  lub  "
                                              "potrącenie zmniejsza  tę wielkość"));
    v1->addWidget(legenda);
    ListaLogika = new QListWidget;
    ListaLogika->setObjectName(QStringLiteral("ListaLogika"));
    v1->addWidget(ListaLogika, 1);
    Karty->addWidget(k1);

    // card 2
    auto* k2 = new QWidget;
    auto* g2 = new QGridLayout(k2);
    g2->addWidget(new QLabel(QStringLiteral("Wybierz metodę obliczeń składnika  z listy rozwijanej przyciskiem")), 0, 0,
                  1, 3);
    EMetoda = new QLineEdit;
    EMetoda->setObjectName(QStringLiteral("EMetoda"));
    EMetoda->setReadOnly(true);
    TloPola(EMetoda, false);
    BtnMetoda = new QPushButton(QStringLiteral("..."));
    BtnMetoda->setObjectName(QStringLiteral("BtnMetoda"));
    g2->addWidget(EMetoda, 1, 0, 1, 2);
    g2->addWidget(BtnMetoda, 1, 2);
    g2->addWidget(new QLabel(QStringLiteral("NOWY  składnik  ma  domyślnie  metodę:  \"Wartość = kwota z klawiatury\".    "
                                            "Możesz to zawsze zmienić.")),
                  2, 0, 1, 3);
    EParametr = new QLineEdit;
    EParametr->setObjectName(QStringLiteral("EParametr"));
    g2->addWidget(new QLabel(QStringLiteral("Parametr metody,  stała  w [ % ]")), 3, 0);
    g2->addWidget(EParametr, 3, 1);
    auto* dane = new QGroupBox(QStringLiteral("Dane dodatkowe"));
    dane->setToolTip(QStringLiteral("Przy wstawianiu składnika do listy płac możesz wczytywać\ndane dodatkowe:   Dni,  "
                                    "Godziny,  Procent,  Osoby,   Inne\n\nDodatkowe dane  NIE  biorą udziału w "
                                    "obliczeniach,  ale są\nwidoczne na planszy płacowej  i  drukowane na liście płac."));
    auto* hd = new QHBoxLayout(dane);
    for (int i = 0; i < LiczbaDanychDodatkowych; ++i) {
        CbDane[static_cast<size_t>(i)] = new QCheckBox(NazwaDanejDodatkowej(i));
        CbDane[static_cast<size_t>(i)]->setObjectName(QStringLiteral("CbDane") + LiteryDanychDodatkowych().at(i));
        hd->addWidget(CbDane[static_cast<size_t>(i)]);
        PolaczStrzezone(CbDane[static_cast<size_t>(i)], &QCheckBox::clicked, this, [this] { PrzejmijKarte2(); });
    }
    g2->addWidget(dane, 4, 0, 1, 3);
    BtnMetodySchowek = new QPushButton(QStringLiteral("Kopiuj opisy metod do schowka\nwklej do edytora i czytaj/drukuj"));
    BtnMetodySchowek->setObjectName(QStringLiteral("BtnMetodySchowek"));
    g2->addWidget(BtnMetodySchowek, 5, 0, 1, 3);
    g2->setRowStretch(6, 1);
    Karty->addWidget(k2);

    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    BtnCofnij = new QPushButton(QStringLiteral("Cofnij"));
    BtnCofnij->setObjectName(QStringLiteral("BtnCofnij"));
    BtnDalej = new QPushButton(QStringLiteral("Dalej"));
    BtnDalej->setObjectName(QStringLiteral("BtnDalej"));
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"));
    BtnAnuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    dol->addWidget(BtnCofnij);
    dol->addWidget(BtnDalej);
    dol->addWidget(BtnAnuluj);
    v->addLayout(dol);

    PolaczStrzezone(BtnKodZus, &QPushButton::clicked, this, [this] { WybierzKodZus(); });
    PolaczStrzezone(BtnWzor, &QPushButton::clicked, this, [this] { KopiujWzor(); });
    PolaczStrzezone(BtnMetoda, &QPushButton::clicked, this, [this] { WybierzMetode(); });
    PolaczStrzezone(EParametr, &QLineEdit::editingFinished, this, [this] { PrzejmijKarte2(); });
    PolaczStrzezone(BtnMetodySchowek, &QPushButton::clicked, this, [] {
        QApplication::clipboard()->setText(TuslugiPlanszy::WydajWykazMetod());
        Komunikat(QStringLiteral("Opisy metod skopiowano do schowka"));
    });
    PolaczStrzezone(BtnCofnij, &QPushButton::clicked, this, [this] { Cofnij(); });
    PolaczStrzezone(BtnDalej, &QPushButton::clicked, this, [this] { Dalej(); });
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    UstawWygladFormy(this);
    resize(SkalujWartosc(640, this), SkalujWartosc(460, this));
    WypelnijKarty();
    Pokaz(0);
}

int TOpisSklaEdyc::Karta() const { return Karty->currentIndex(); }

void TOpisSklaEdyc::Pokaz(int karta)
{
    Karty->setCurrentIndex(karta);
    TytulKarty->setText(QString::fromUtf8(kTytulyKart[karta]));
    BtnCofnij->setEnabled(karta > 0);
}

void TOpisSklaEdyc::WypelnijKarty()
{
    ESymbol->setText(Fopis.SKsymbol);
    ENazwa->setText(Fopis.SKnazwa);
    EKodZus->setText(Fopis.KodZusTxt());
    RbMinus->setChecked(Fopis.SKminus);
    RbPlus->setChecked(!Fopis.SKminus);
    WypelnijListeCech(*ListaLogika, Fopis, false);
    WypelnijKarte2();
}

void TOpisSklaEdyc::WypelnijKarte2()
{
    Fwypelnianie = true;
    TuslugiPlanszy::KorektaSKczytDialProc(Fopis);
    if (!Fopis.MetParPrc())
        Fopis.SKwparam = 0;
    EMetoda->setText(Fopis.OpisMet().tytul);
    for (int i = 0; i < LiczbaDanychDodatkowych; ++i)
        CbDane[static_cast<size_t>(i)]->setChecked(Fopis.SKczytaj.contains(LiteryDanychDodatkowych().at(i)));
    EParametr->setText(FloNaStr(Fopis.SKwparam, true));
    EParametr->setReadOnly(!Fopis.MetParPrc());
    TloPola(EParametr, Fopis.MetParPrc());
    Fwypelnianie = false;
}

void TOpisSklaEdyc::PrzejmijKarte2()
{
    if (Fwypelnianie)
        return;
    double p = 0;
    if (Fopis.MetParPrc() && StrNaFloWpisana(EParametr->text(), p))
        Fopis.SKwparam = p;
    QString litery;
    for (int i = 0; i < LiczbaDanychDodatkowych; ++i)
        if (CbDane[static_cast<size_t>(i)]->isChecked() && litery.size() < 4)
            litery += LiteryDanychDodatkowych().at(i);
    Fopis.SKczytaj = litery;
    WypelnijKarte2();
}

void TOpisSklaEdyc::UstawMetode(int metoda)
{
    if (!TuslugiPlanszy::DobraMetoda(static_cast<TmetodaSK>(metoda)))
        return;
    PrzejmijKarte2();
    Fopis.SKmetoda = static_cast<TmetodaSK>(metoda);
    WypelnijKarte2();
}

void TOpisSklaEdyc::WybierzMetode()
{
    QString opis;
    QString kod = QString::number(static_cast<int>(Fopis.SKmetoda));
    QStringList linie;
    for (int m = 1; m <= LiczbaMetodSK; ++m)
        if (TuslugiPlanszy::DobraMetoda(aMetody(m).metoda))
            linie << QString::number(m).leftJustified(4, QLatin1Char(' ')) + aMetody(m).tytul.mid(4);
    if (!WybierzKontekst(this, linie.join(QLatin1Char('|')), 4, 550, 20, 110, EMetoda, opis, kod))
        return;
    UstawMetode(kod.trimmed().toInt());
}

void TOpisSklaEdyc::WybierzKodZus()
{
    QString opis;
    QString kod = Fopis.KodZusTxt();
    if (!WybierzKontekst(this, SpisKodowSkladnika(), 3, 400, 15, 10, EKodZus, opis, kod))
        return;
    const int n = kod.trimmed().toInt();
    if (n > 0)
        EKodZus->setText(QString::number(n));
}

void TOpisSklaEdyc::KopiujWzor()
{
    if (Fschowek.SKsymbol.trimmed().isEmpty() && Fschowek.SKnazwa.trimmed().isEmpty()) {
        Komunikat(QStringLiteral("Nie można skopiować wzoru !|Nie zapisano wzoru składnika."));
        return;
    }
    if (!PytanieOkAnulujOkna(this,
                             QStringLiteral("W schowku wzorzec składnika:|") + Fschowek.SKsymbol +
                                 QStringLiteral("    ") + Fschowek.SKnazwa +
                                 QStringLiteral("||Czy skopiować parametry wzorca ?"),
                             1))
        return;
    const QString symbol = Fopis.SKsymbol;
    const int ident = Fopis.SKident;
    Fopis = Fschowek;
    Fopis.SKsymbol = symbol;
    Fopis.SKident = ident;
    WypelnijKarty();
}

bool TOpisSklaEdyc::PrzejmijKarte0()
{
    const QString nazwa = ENazwa->text();
    if (nazwa.size() > MaksNazwy) {
        Komunikat(QStringLiteral("XZa długa nazwa składnika  (dozwolone 20 znaków)"));
        return false;
    }
    if (!ZnakiStronySystemu(nazwa, QStringLiteral("Nazwa składnika")))
        return false;
    Fopis.SKnazwa = nazwa;
    bool ok = false;
    const int kod = EKodZus->text().trimmed().toInt(&ok);
    Fopis.SKkodZus = ok ? kod : 0;
    Fopis.SKminus = RbMinus->isChecked();
    QString err;
    if (!TuslugiPlanszy::DobreOznaczeniaSkladnika(Fopis, err)) {
        Komunikat(err);
        return false;
    }
    return true;
}

bool TOpisSklaEdyc::PrzejmijKarte1()
{
    for (int i = 0; i < LiczbaPozycjiCech; ++i) {
        const int f = PozycjeCechSkladnika()[static_cast<size_t>(i)].flaga;
        if (f >= 0)
            Fopis.SKlogika[static_cast<size_t>(f)] = ListaLogika->item(i)->checkState() == Qt::Checked;
    }
    QString err;
    if (!TuslugiPlanszy::DobraLogikaSkladnika(Fopis, err)) {
        Komunikat(err);
        return false;
    }
    return true;
}

bool TOpisSklaEdyc::Zapisz()
{
    PrzejmijKarte2();
    QString err;
    if (!TuslugiPlanszy::DobryOpisSkladnika(Fopis, err)) {
        Komunikat(QLatin1Char('X') + err);
        return false;
    }
    const bool pytanie =
        TuslugiPlanszy::IdentycznyPoEdycji(Fstary, Fopis)
            ? PytanieTakNieOkna(this,
                                QStringLiteral("Nie dokonano żadnych zmian opisu.|Czy mimo to zapisać opis do bazy ?"), 2)
            : PytanieTakNieOkna(this, QStringLiteral("Czy zapisać zmiany opisu do bazy ?"), 1);
    if (!pytanie)
        return false;
    WymagajKomunikat(Fmodul != nullptr, QStringLiteral("XBrak modułu opisów składników"));
    if (Fuslugi == tZmiana) {
        if (!Fmodul->ZmienionoTypSkladnPlac(Fstary, Fopis)) {
            Komunikat(QStringLiteral("XNieudana próba zapisu do bazy danych||W bazie brak opisu o takim symbolu|"));
            return false;
        }
        return true;
    }
    TopisSkladnika nowy = Fopis;
    if (!Fmodul->DodanoTypSkladnPlac(nowy)) {
        Komunikat(QStringLiteral("XNieudana próba zapisu do bazy danych||W bazie jest już opis o takim symbolu|"));
        return false;
    }
    Fopis = nowy;
    return true;
}

void TOpisSklaEdyc::Dalej()
{
    switch (Karta()) {
    case 0:
        if (PrzejmijKarte0())
            Pokaz(1);
        break;
    case 1:
        if (PrzejmijKarte1())
            Pokaz(2);
        break;
    default:
        if (Zapisz())
            accept();
    }
}

void TOpisSklaEdyc::Cofnij()
{
    if (Karta() == 2)
        PrzejmijKarte2();
    if (Karta() > 0)
        Pokaz(Karta() - 1);
}

bool EdytujOpisSkladnika(QWidget* wlasciciel, TModulSkladn* modul, const Tuzytkownik& uzytkownik, int tryb,
                         const TopisSkladnika& opis, const TopisSkladnika& wzor)
{
    if (!uzytkownik.PrawoUzyciaParam(true))
        return false;
    bool ok = false;
    {
        TOpisSklaEdyc okno(wlasciciel, modul, tryb, opis, wzor);
        ok = okno.exec() == QDialog::Accepted;
    }
    if (modul)
        modul->CzytajTypySkladnPlac();
    return ok;
}
