#include "shell/OpisPlatnik.h"

#include "database/Firma.h"
#include "database/ModulKadry.h"
#include "database/OpisFirmy.h"
#include "database/PlikiProgramu.h"
#include "dialogs/Kontekst.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Bledy.h"
#include "framework/core/Daty.h"
#include "framework/core/DialogiPlikow.h"
#include "framework/core/FormatyPL.h"
#include "framework/core/Komunikaty.h"
#include "framework/core/PorzadekPL.h"
#include "framework/core/Teksty.h"
#include "framework/ui/FormyEkranu.h"
#include "framework/ui/OkienkaEdycji.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/WygladFormy.h"
#include "framework/ui/ZadaniePomocy.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

namespace {

enum class Tkontrolka { Tekst, TekstRO, Data, Calkowita, Dziesietna, Znacznik, Uwaga };

struct Tpole {
    Tkontrolka rodzaj;
    const char* klucz;    // also the control's name; the note's text for Uwaga
    const char* etykieta;
    int dlugosc = 0;
};

struct Tgrupa {
    const char* tytul;
    std::vector<Tpole> pola;
};

constexpr Tkontrolka T = Tkontrolka::Tekst;
constexpr Tkontrolka TR = Tkontrolka::TekstRO;
constexpr Tkontrolka D = Tkontrolka::Data;
constexpr Tkontrolka C = Tkontrolka::Znacznik;

const QString ListaDokumentow = QStringLiteral(" \n1  dowód osobisty\n2  paszport");
const QString ListaUprawnien = QStringLiteral(
    " \n11  wpis do ewidencji, na listę lub do rejestru\n31  koncesja\n32  zezwolenie\n34  decyzja\n"
    "40  uprawnienie inne niż wymienione wyżej");
const QString ListaWojewodztw = QStringLiteral(
    " \nDolnośląskie\nKujawsko-pomorskie\nLubelskie\nLubuskie\nŁódzkie\nMałopolskie\nMazowieckie\nOpolskie\n"
    "Podkarpackie\nPodlaskie\nPomorskie\nŚląskie\nŚwiętokrzyskie\nWarmińsko-mazurskie\nWielkopolskie\n"
    "Zachodniopomorskie");

const QString PlakatKataloguPit = QStringLiteral(
    "@TW przypadku obsługi kilku firm zaleca się:|@HUstawić katalogi z poziomu planszy edycji PIT - przyciskiem  "
    "\"Opcje eksportu\".| |Każda firma powinna mieć własny katalog eksportu dokumentów PIT, aby pliki "
    "różnych firm nie zastępowały się nawzajem.| ");
const QString PlakatKataloguPpk = QStringLiteral(
    "@TMożna pozostawić to okienko puste.|@HW takim przypadku jako katalog dla eksportu danych PPK zostanie "
    "przyjęty katalog wybrany dla eksportu danych ZUS.| ");
const QString TekstUwagiKatalogu = QStringLiteral("Przed wypełnieniem  przeczytaj  ważną uwagę o tym katalogu");

const QString NaglowekWykazu = QStringLiteral("KADRY - LISTA WPISÓW  BŁĘDNYCH WYDZIAŁÓW");

// A radio group is a frame of radio buttons; the value is the chosen one's index.
TradioGrupa Radia(const QWidget* ramka)
{
    const QList<QRadioButton*> przyciski = ramka->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    TradioGrupa g;
    g.Inicjuj(std::vector<QRadioButton*>(przyciski.begin(), przyciski.end()));
    return g;
}

bool JestGrupaRadiowa(const QWidget* k)
{
    return qobject_cast<const QGroupBox*>(k) && !k->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}

bool TeSameWydzialy(const QString& a, const QString& b) { return PorownajPL(a.trimmed(), b.trimmed(), true) == 0; }

QLabel* Link(const QString& tekst)
{
    return new QLabel(QStringLiteral("<a href=\"#\">") + tekst.toHtmlEscaped() + QStringLiteral("</a>"));
}

// The address page's fields, keyed by the page's letter.
std::vector<Tpole> PolaAdresu()
{
    return {{T, "_KRAJ", "Kraj:", 25},        {TR, "_WOJEWODZ", "Województwo:", 30}, {T, "_POWIAT", "Powiat:", 30},
            {T, "_GMINA_DZ", "Gmina dzieln:", 30}, {T, "_KOD", "Kod:", 6},        {T, "_MIASTO", "Miasto:", 30},
            {T, "_ULICA", "Ulica:", 30},      {T, "_DOM", "Nr domu:", 7},          {T, "_MIESZK", "Mieszk:", 7},
            {T, "_POCZTA", "Poczta:", 30},    {T, "_SKRYTKA", "Skrytka:", 20},     {T, "_TELEFON", "Telefon:", 20},
            {T, "_FAX", "Fax:", 20},          {T, "_EMAIL", "E-mail:", 40}};
}

} // namespace

// ---------------------------------------------------------------- exchange

QString WartoscKontrolki(const QWidget* forma, const QString& nazwa)
{
    const QWidget* k = forma->findChild<const QWidget*>(nazwa);
    if (!k)
        throw EMojeBledy(QStringLiteral("Nie znaleziono komponentu:  ") + nazwa);
    if (auto* d = qobject_cast<const TokienkoData*>(k))
        return DatNaStr(d->XWartosc());
    if (auto* l = qobject_cast<const TokienkoLong*>(k))
        return QString::number(l->XWartosc());
    if (auto* f = qobject_cast<const TokienkoFloat*>(k))
        return FloNaStr(f->XWartosc(), true);
    if (auto* e = qobject_cast<const QLineEdit*>(k))
        return e->text();
    if (auto* c = qobject_cast<const QCheckBox*>(k))
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (JestGrupaRadiowa(k))
        return QString::number(Radia(k).DajWybrany() + 1);
    if (auto* lista = qobject_cast<const QListWidget*>(k)) {
        QStringList linie;
        for (int i = 0; i < lista->count(); ++i)
            linie << lista->item(i)->text();
        return linie.join(u';');
    }
    throw EMojeBledy(QStringLiteral("Nieobsłużony komponent  :") + nazwa);
}

void UstawKontrolke(QWidget* forma, const QString& nazwa, const QString& wartosc)
{
    QWidget* k = forma->findChild<QWidget*>(nazwa);
    if (!k)
        throw EMojeBledy(QStringLiteral("Nie znaleziono komponentu:  ") + nazwa);
    if (auto* d = qobject_cast<TokienkoData*>(k))
        d->setXWartosc(StrNaDat(wartosc));
    else if (auto* l = qobject_cast<TokienkoLong*>(k))
        l->setXWartosc(StrNaInt(wartosc));
    else if (auto* f = qobject_cast<TokienkoFloat*>(k))
        f->setXWartosc(StrNaFlo(wartosc));
    else if (auto* e = qobject_cast<QLineEdit*>(k))
        e->setText(wartosc);
    else if (auto* c = qobject_cast<QCheckBox*>(k))
        c->setChecked(wartosc == QLatin1String("1"));
    else if (JestGrupaRadiowa(k)) {
        const TradioGrupa g = Radia(k);
        const int n = StrNaInt(wartosc) - 1;
        if (g.rButton(n)) {
            g.rButton(n)->setChecked(true);
        } else {
            // None chosen: an exclusive group cannot untick its last button by itself.
            for (QRadioButton* b : g.grupa) {
                b->setAutoExclusive(false);
                b->setChecked(false);
                b->setAutoExclusive(true);
            }
        }
    }
    else if (auto* lista = qobject_cast<QListWidget*>(k)) {
        lista->clear();
        // In memory the departments are one a line; in the text ";" parts them.
        static const QRegularExpression podzial(QStringLiteral("[;\r\n]+"));
        for (const QString& s : wartosc.split(podzial, Qt::SkipEmptyParts))
            if (!s.trimmed().isEmpty())
                lista->addItem(s.trimmed());
    } else
        throw EMojeBledy(QStringLiteral("Nieobsłużony komponent  :") + nazwa);
}

// ---------------------------------------------------------------- departments

bool WydzialPrzypisany(const std::vector<TrekordKadr>& kadry, const QString& wydzial)
{
    for (const TrekordKadr& r : kadry)
        if (TeSameWydzialy(r.JednOrgan, wydzial))
            return true;
    return false;
}

int NiezgodneWydzialy(const std::vector<TrekordKadr>& kadry, const QStringList& lista, QString& wykaz)
{
    int ile = 0;
    QString linie;
    for (const TrekordKadr& r : kadry) {
        const QString w = r.JednOrgan.trimmed();
        if (w.isEmpty() ||
            std::any_of(lista.begin(), lista.end(), [&](const QString& s) { return TeSameWydzialy(s, w); }))
            continue;
        if (++ile <= LimitWykazuWydzialow)
            linie += r.Godnosc.nazwisko + u' ' + r.Godnosc.imie + QStringLiteral("  -  ") + w +
                     QStringLiteral("\r\n");
    }
    wykaz = ile == 0 ? QString() : NaglowekWykazu + QStringLiteral("\r\n\r\n") + linie;
    return ile;
}

// ---------------------------------------------------------------- the dialog

TOpisPlatnik::TOpisPlatnik(QWidget* wlasciciel, Tfirma& firma, int maska, bool prawoZapisu)
    : QDialog(wlasciciel), Ffirma(firma), Fmaska(maska), FprawoZapisu(prawoZapisu)
{
    setObjectName(QStringLiteral("OpisPlatnik"));
    setWindowTitle(QStringLiteral("Dane i parametry firmy"));
    UstawTematPomocy(this, 3320);
    BudujStrony();

    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    BtnAnuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BtnOK);
    przyciski->addWidget(BtnAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Strony);
    uklad->addLayout(przyciski);
    PolaczStrzezone(BtnOK, &QPushButton::clicked, this, [this] { Zatwierdz(); });
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    BtnOK->setVisible(FprawoZapisu);
    GrupaWydzialow->setEnabled(FprawoZapisu);
    int pierwsza = -1;
    for (int i = 0; i < Strony->count(); ++i) {
        const bool widoczna = Fmaska == 0 || (Fmaska & (1 << i)) != 0;
        Strony->setTabVisible(i, widoczna);
        if (widoczna && pierwsza < 0)
            pierwsza = i;
    }
    Strony->setCurrentIndex(std::max(pierwsza, 0));
    UstawWygladFormy(this);
}

void TOpisPlatnik::BudujStrony()
{
    Strony = new QTabWidget(this);
    Strony->setObjectName(QStringLiteral("Strony"));

    // One page from groups of fields; "..." buttons are added by the caller.
    const auto strona = [](const std::vector<Tgrupa>& grupy) {
        auto* s = new QWidget;
        auto* pion = new QVBoxLayout(s);
        for (const Tgrupa& g : grupy) {
            auto* ramka = new QGroupBox(QString::fromUtf8(g.tytul), s);
            auto* siatka = new QGridLayout(ramka);
            int w = 0;
            for (const Tpole& p : g.pola) {
                const QString klucz = QString::fromUtf8(p.klucz);
                const QString etykieta = QString::fromUtf8(p.etykieta);
                QWidget* k = nullptr;
                switch (p.rodzaj) {
                case Tkontrolka::Znacznik:
                    k = new QCheckBox(etykieta, ramka);
                    siatka->addWidget(k, w++, 0, 1, 3);
                    break;
                case Tkontrolka::Uwaga: {
                    auto* l = new QLabel(QString::fromUtf8(p.klucz), ramka);
                    l->setWordWrap(true);
                    siatka->addWidget(l, w++, 0, 1, 3);
                    continue;
                }
                default: {
                    TokienkoBaza* e = nullptr;
                    if (p.rodzaj == Tkontrolka::Data)
                        e = new TokienkoData(ramka);
                    else if (p.rodzaj == Tkontrolka::Calkowita)
                        e = new TokienkoLong(ramka);
                    else if (p.rodzaj == Tkontrolka::Dziesietna)
                        e = new TokienkoFloat(ramka);
                    else
                        e = new TokienkoTekst(ramka);
                    if (p.dlugosc > 0)
                        e->setMaxLength(p.dlugosc);
                    if (p.rodzaj == Tkontrolka::TekstRO) {
                        e->setReadOnly(true);
                        e->setFocusPolicy(Qt::NoFocus);
                    }
                    k = e;
                    if (!etykieta.isEmpty())
                        siatka->addWidget(new QLabel(etykieta, ramka), w, 0);
                    siatka->addWidget(k, w++, 1);
                }
                }
                k->setObjectName(klucz);
            }
            siatka->setColumnStretch(1, 1);
            pion->addWidget(ramka);
        }
        pion->addStretch();
        return s;
    };
    const auto przyciskWyboru = [this](const QString& nazwa, const QString& klucz, const QString& linie,
                                       int dlugoscKodu) {
        auto* pole = findChild<QWidget*>(klucz);
        auto* siatka = qobject_cast<QGridLayout*>(pole->parentWidget()->layout());
        auto* b = new QPushButton(QStringLiteral("..."), pole->parentWidget());
        b->setObjectName(nazwa);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 8);
        int wiersz = 0, kolumna = 0, w = 0, k = 0;
        siatka->getItemPosition(siatka->indexOf(pole), &wiersz, &kolumna, &w, &k);
        siatka->addWidget(b, wiersz, 2);
        DodajWybor(b, klucz, linie, dlugoscKodu);
    };

    // 0
    Strony->addTab(strona({{" Dane identyfikacyjne",
                            {{T, "F_NAZFIRMY", "Nazwa firmy:", 100},
                             {T, "F_SKROTNAZ", "Nazwa krótka:", 50},
                             {C, "F_OSOBAFIZ", "Płatnik jest osobą fizyczną"},
                             {T, "F_REGON", "REGON:", 14},
                             {T, "F_NIP", "NIP:", 15},
                             {D, "F_ODKIEDY", "Początek działalności:"},
                             {T, "F_NUMER_PKD", "PKD:"}}},
                           {"Jednostka budżetowa",
                            {{C, "F_BUDZET", "Jednostka budżetowa"},
                             {C, "F_NOBUDZET", "Jednostka poza budżetowa"},
                             {T, "F_ZALOZYL", "Organ założycielski:", 30}}},
                           {" Ważne osoby",
                            {{T, "F_DYREKTOR", "Dyrektor zakładu:", 50},
                             {Tkontrolka::Uwaga, "Wypełniający druki  PIT i  ZUS:", ""},
                             {T, "F_WYPNAZW", "Nazwisko:", 30},
                             {T, "F_WYPIMIE", "Imię:", 15},
                             {T, "F_WYPTELEF", "Telefon:", 20},
                             {T, "F_WYPSTAN", "Stanowisko", 30}}}}),
                   QStringLiteral("   Firma   "));
    // 1
    Strony->addTab(strona({{" Dane organu rejestrowego ",
                            {{C, "F_REJESTR", "Wpisano do rejestru"},
                             {T, "F_REJORGAN", "Organ rejestrowy:", 50},
                             {T, "F_REJNAZWA", "Nazwa rejestru:", 50},
                             {D, "F_REJDATA", "Data rejestracji:"},
                             {T, "F_REJNUMER", "Numer w rej:", 20}}},
                           {"Uprawnienia",
                            {{T, "F_UPRAWKOD", "Kod uprawnień:", 2},
                             {T, "F_UPRORGAN", "Organ wydający:", 50},
                             {T, "F_UPRNAZWA", "Nazwa uprawn:", 50},
                             {D, "F_UPRDATA", "Data wydania:"},
                             {T, "F_UPRNUMER", "Nr uprawnienia", 15}}}}),
                   QStringLiteral("   Rejestr   "));
    // 2
    Strony->addTab(strona({{" Dane płatnika będącego osobą fizyczną ",
                            {{T, "O_NAZWISKO", "Nazwisko:", 100},
                             {T, "O_IMIE", "Imię:", 15},
                             {T, "O_IMIE2", "Drugie imię:", 15},
                             {T, "O_OJCIEC", "Imię ojca:", 15},
                             {T, "O_MATKA", "Imię matki:", 15},
                             {D, "O_URODZONY", "Urodzony:"},
                             {T, "O_URODZ_W", "Miejsce urodzenia:", 30},
                             {T, "O_OBYWATEL", "Obywatelstwo:", 25},
                             {T, "O_PESEL", "PESEL:", 11},
                             {TR, "O_KODDOKUM", "Kod dokumentu zapasowego:", 1},
                             {T, "O_NUMDOKUM", "Seria dokumentu zapasowego:", 20}}}}),
                   QStringLiteral("   Osoba   "));
    // 3 .. 6: the addresses
    QWidget* siedziba = StronaAdresu(QStringLiteral("S"), QString());
    auto* inne = new QCheckBox(QStringLiteral("Adresy siedziby i działalności są różne"), siedziba);
    inne->setObjectName(QStringLiteral("ADRESYINNE"));
    static_cast<QVBoxLayout*>(siedziba->layout())->insertWidget(1, inne);
    Strony->addTab(siedziba, QStringLiteral("Siedziba"));
    Strony->addTab(StronaAdresu(QStringLiteral("M"), QStringLiteral(" Adres zamieszkania osoby fizycznej  ")),
                   QStringLiteral("Osoba adres "));
    Strony->addTab(StronaAdresu(QStringLiteral("D"), QString()), QStringLiteral("Diałalność"));
    Strony->addTab(StronaAdresu(QStringLiteral("K"), QString()), QStringLiteral("Korespondencja"));
    // 7
    QWidget* banki = strona({{" Opis banków i rachunków bankowych ",
                              {{T, "B_BANK1", "Bank pierwszy:", 40},
                               {T, "B_KONTO1", "Rachunek:", 40},
                               {T, "B_BANK2", "Bank drugi:", 40},
                               {T, "B_KONTO2", "Rachunek:", 40},
                               {T, "B_BANK3", "Bank trzeci:", 40},
                               {T, "B_KONTO3", "Rachunek:", 40}}}});
    auto* nrBanku = new QGroupBox(QStringLiteral(" Pobierać opis  "), banki);
    nrBanku->setObjectName(QStringLiteral("B_NR_BANKU"));
    auto* uklBanku = new QVBoxLayout(nrBanku);
    for (const char* b : {"pierwszy", "drugi", "trzeci"})
        uklBanku->addWidget(new QRadioButton(QString::fromLatin1(b), nrBanku));
    static_cast<QVBoxLayout*>(banki->layout())->insertWidget(1, nrBanku);
    Strony->addTab(banki, QStringLiteral("   Banki   "));
    // 8
    Strony->addTab(strona({{" Urząd skarbowy właściwy dla firmy",
                            {{T, "U_SYMBOL", "Urząd:", 6},
                             {T, "U_NAZWA", "", 50},
                             {T, "U_KOD", "Kod poczt.:", 6},
                             {T, "U_MIASTO", "Miasto:", 30},
                             {T, "U_ULICA", "Ulica:", 30},
                             {T, "U_DOM", "Nr domu:", 7},
                             {T, "U_BANK1", "Bank:", 40},
                             {T, "U_KONTO1", "Konto:", 40}}},
                           {" Biuro rachunkowe prowadzące księgowość firmy",
                            {{T, "R_BIURO", "Nazwa biura:", 30},
                             {T, "R_BIURONIP", "NIP biura:", 15},
                             {T, "R_BIUREGON", "REGON biura:", 14}}}}),
                   QStringLiteral("Urząd, biuro"));
    // 9
    Strony->addTab(strona({{" Dane oddziału ZUS ",
                            {{T, "Z_ODDZIAL", "Oddział:", 20},
                             {T, "Z_KOD", "Kod:", 6},
                             {T, "Z_MIASTO", "Miasto:", 30},
                             {T, "Z_ULICA", "Ulica:", 30},
                             {T, "Z_DOM", "Nr domu:", 7}}},
                           {" Dane o ubezpieczeniach ",
                            {{D, "Z_UBEZP_OD", "Obowiązek ubezpiecz. od:"},
                             {Tkontrolka::Dziesietna, "Z_WYPADKOW", "Ubezpieczenie wypadkowe [%] :", 5}}},
                           {" PPK ",
                            {{C, "I_JEST_PPK",
                              "Firma bierze udział w  Pracowniczych Planach Kapitałowych  ( PPK )"},
                             {Tkontrolka::Uwaga,
                              "Jeśli nie zaznaczono pola, nie można wypełnić pól  PPK  na listach płac", ""},
                             {T, "I_UMOWA_PPK", "Umowa o zarządzanie PPK:"},
                             {T, "I_OSOBA_PPK", "Osoba do kontaktów w sprawie PPK:"}}}}),
                   QStringLiteral("PPK  i  ZUS"));
    // 10
    QWidget* eksport = strona({{" Wybierz katalogi dla eksportu danych z  TEJ  FIRMY - Niezbędne dla "
                                "prawidłowego działania programu.",
                                {{T, "I_ARCHIW_DOK", "Archiwum dokumentów edytora:"},
                                 {T, "Z_EXPORT_KEDU", "Eksport danych ZUS:"},
                                 {T, "I_EXPORT_PPK", "Eksport danych PPK:"},
                                 {T, "U_EXPORT_PIT", "Eksport dokumentów PIT:"}}}});
    const std::initializer_list<Tkatalog> katalogi{
        {QStringLiteral("I_ARCHIW_DOK"), QStringLiteral("Wybierz katalog, który będzie archiwum dokumentów "
                                                        "tekstu formatowanego \"*.RTF\".")},
        {QStringLiteral("Z_EXPORT_KEDU"), QStringLiteral("Wybierz katalog dla eksportu danych do raportów i zgłoszeń ZUS")},
        {QStringLiteral("I_EXPORT_PPK"), QStringLiteral("Wybierz katalog dla eksportu plików z danymi PPK")},
        {QStringLiteral("U_EXPORT_PIT"), QStringLiteral("Wybierz katalog dla eksportu danych dokumentów PIT")}};
    for (const Tkatalog& k : katalogi) {
        auto* pole = eksport->findChild<QWidget*>(k.klucz);
        auto* siatka = qobject_cast<QGridLayout*>(pole->parentWidget()->layout());
        int wiersz = 0, kolumna = 0, w = 0, s = 0;
        siatka->getItemPosition(siatka->indexOf(pole), &wiersz, &kolumna, &w, &s);
        auto* b = new QPushButton(QStringLiteral("Wybierz"), pole->parentWidget());
        b->setObjectName(QStringLiteral("Wybierz_") + k.klucz);
        siatka->addWidget(b, wiersz, 2);
        PolaczStrzezone(b, &QPushButton::clicked, this, [this, k] { WybierzFolder(k); });
    }
    auto* ramkaEksportu = eksport->findChild<QGroupBox*>();
    auto* siatkaEksportu = qobject_cast<QGridLayout*>(ramkaEksportu->layout());
    for (const auto& [klucz, plakat] : {std::pair{QStringLiteral("I_EXPORT_PPK"), &PlakatKataloguPpk},
                                        std::pair{QStringLiteral("U_EXPORT_PIT"), &PlakatKataloguPit}}) {
        QLabel* l = Link(TekstUwagiKatalogu);
        l->setObjectName(QStringLiteral("Uwaga_") + klucz);
        siatkaEksportu->addWidget(l, siatkaEksportu->rowCount(), 1, 1, 2);
        const QString* tekstPlakatu = plakat;
        PolaczStrzezone(l, &QLabel::linkActivated, this,
                        [this, l, tekstPlakatu] { PokazPlakat(this, l, *tekstPlakatu, 420, l->width() + 4, 0); });
    }
    Strony->addTab(eksport, QStringLiteral("Eksport - Import"));
    // 11
    auto* wydzialy = new QWidget;
    GrupaWydzialow = new QGroupBox(QStringLiteral("Edycja wydziałów "), wydzialy);
    ListaWydzialow = new QListWidget(GrupaWydzialow);
    ListaWydzialow->setObjectName(QStringLiteral("W_WYDZIALY"));
    ListaWydzialow->setSortingEnabled(true);
    EdyWydzial = new TokienkoTekst(GrupaWydzialow);
    EdyWydzial->setObjectName(QStringLiteral("EdyWydzial"));
    EdyWydzial->setMaxLength(25);
    BtnDodajWydzial = new QPushButton(QStringLiteral("Dodaj nowy opis do listy"), GrupaWydzialow);
    BtnUsunWydzial = new QPushButton(QStringLiteral("Usuń opis z listy"), GrupaWydzialow);
    BtnSprawdzWydzialy = new QPushButton(QStringLiteral("Sprawdz opisy w kadrach"), wydzialy);
    auto* gw = new QGridLayout(GrupaWydzialow);
    gw->addWidget(ListaWydzialow, 0, 0, 4, 1);
    gw->addWidget(EdyWydzial, 0, 1);
    gw->addWidget(BtnDodajWydzial, 1, 1);
    gw->addWidget(BtnUsunWydzial, 2, 1);
    auto* pw = new QVBoxLayout(wydzialy);
    pw->addWidget(GrupaWydzialow);
    pw->addWidget(BtnSprawdzWydzialy);
    PolaczStrzezone(BtnDodajWydzial, &QPushButton::clicked, this, [this] { DodajWydzial(); });
    PolaczStrzezone(BtnUsunWydzial, &QPushButton::clicked, this, [this] { UsunWydzial(); });
    PolaczStrzezone(BtnSprawdzWydzialy, &QPushButton::clicked, this, [this] { SprawdzWydzialy(); });
    Strony->addTab(wydzialy, QStringLiteral("Wydzialy"));
    // 12
    Strony->addTab(strona({{"Umowa zlecenie ",
                            {{T, "N_FORMAT_UZ", "Format numeru:", 30},
                             {Tkontrolka::Calkowita, "N_NUMER_UZ", "Ostatni numer:", 6}}},
                           {" Umowa o dzieło ",
                            {{T, "N_FORMAT_UD", "Format numeru:", 30},
                             {Tkontrolka::Calkowita, "N_NUMER_UD", "Ostatni numer:", 6}}}}),
                   QStringLiteral("Numery umów"));

    przyciskWyboru(QStringLiteral("BtnKodDok"), QStringLiteral("O_KODDOKUM"), ListaDokumentow, 1);
    przyciskWyboru(QStringLiteral("BtnUprawnien"), QStringLiteral("F_UPRAWKOD"), ListaUprawnien, 2);
    for (const auto& [przycisk, litera] : {std::pair{"WojOsoba", "M"}, std::pair{"WojSiedziba", "S"},
                                           std::pair{"WojDziala", "D"}, std::pair{"WojKoresp", "K"}})
        przyciskWyboru(QString::fromLatin1(przycisk), QString::fromLatin1(litera) + QStringLiteral("_WOJEWODZ"),
                       ListaWojewodztw, 0);
}

QWidget* TOpisPlatnik::StronaAdresu(const QString& litera, const QString& tytul)
{
    auto* s = new QWidget;
    auto* pion = new QVBoxLayout(s);
    auto* ramka = new QGroupBox(tytul, s);
    auto* siatka = new QGridLayout(ramka);
    int w = 0;
    for (const Tpole& p : PolaAdresu()) {
        auto* e = new TokienkoTekst(ramka);
        e->setObjectName(litera + QString::fromLatin1(p.klucz));
        e->setMaxLength(p.dlugosc);
        if (p.rodzaj == Tkontrolka::TekstRO) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        siatka->addWidget(new QLabel(QString::fromUtf8(p.etykieta), ramka), w, 0);
        siatka->addWidget(e, w++, 1);
    }
    siatka->setColumnStretch(1, 1);
    pion->addWidget(ramka);
    pion->addStretch();
    return s;
}

void TOpisPlatnik::DodajWybor(QWidget* przycisk, const QString& klucz, const QString& linie, int dlugoscKodu)
{
    const Twybor w{klucz, linie, dlugoscKodu};
    PolaczStrzezone(qobject_cast<QPushButton*>(przycisk), &QPushButton::clicked, this,
                    [this, w, przycisk] { Wybierz(w, przycisk); });
}

void TOpisPlatnik::Wybierz(const Twybor& w, QWidget* przycisk)
{
    auto* pole = findChild<QLineEdit*>(w.klucz);
    QString opis;
    QString kod = pole->text();
    if (!WybierzKontekst(this, w.linie, w.dlugoscKodu, 0, 18, 0, przycisk, opis, kod))
        return;
    pole->setText(kod.trimmed());
}

void TOpisPlatnik::WybierzFolder(const Tkatalog& k)
{
    auto* pole = findChild<QLineEdit*>(k.klucz);
    QString folder = pole->text();
    if (!WybierzKatalog(k.tytul, folder, this))
        return;
    pole->setText(ZBackslashem(SprawdzKatalogPozaProgramem(folder)));
}

void TOpisPlatnik::PolaDoKontrolek(const TpolaOpisuFirmy& pola)
{
    for (const TpoleFirmy& p : pola.aPola)
        if (!p.Kontrol.isEmpty())
            UstawKontrolke(this, p.Kontrol, p.sWarPol);
}

void TOpisPlatnik::KontrolkiDoPol(TpolaOpisuFirmy& pola) const
{
    for (TpoleFirmy& p : pola.aPola)
        if (!p.Kontrol.isEmpty())
            p.sWarPol = WartoscKontrolki(this, p.Kontrol);
}

QStringList TOpisPlatnik::Wydzialy() const
{
    QStringList l;
    for (int i = 0; i < ListaWydzialow->count(); ++i)
        l << ListaWydzialow->item(i)->text();
    return l;
}

const std::vector<TrekordKadr>& TOpisPlatnik::Kadry()
{
    if (!FkadryWczytane) {
        TPaczkaKadrowa paczka;
        // Current staff and the archive alike.
        TModulKadry::WydajPaczkeKadrowa(srk_Standard, 3, paczka, Ffirma.Baza());
        paczka.DajKomplet(Fkadry);
        FkadryWczytane = true;
    }
    return Fkadry;
}

void TOpisPlatnik::DodajWydzial()
{
    const QString w = EdyWydzial->text().trimmed();
    WymagajKomunikat(!w.isEmpty(), QStringLiteral("!Nie wpisano nazwy wydzalu !"));
    const QStringList lista = Wydzialy();
    WymagajKomunikat(std::none_of(lista.begin(), lista.end(), [&](const QString& s) { return TeSameWydzialy(s, w); }),
                     QStringLiteral("!Lista zawiera już taki wydzial !"));
    auto* poz = new QListWidgetItem(w);
    ListaWydzialow->addItem(poz);
    ListaWydzialow->setCurrentItem(poz);
    EdyWydzial->clear();
}

void TOpisPlatnik::UsunWydzial()
{
    QListWidgetItem* poz = ListaWydzialow->currentItem();
    WymagajKomunikat(poz != nullptr, QStringLiteral("!Nie wybrano pozycji do skasowania !"));
    WymagajKomunikat(
        !WydzialPrzypisany(Kadry(), poz->text()),
        QStringLiteral("!Próbujesz usunąć wskazywany wydział, który|przypisano w  kadrach / archiwum  do osoby |"
                       "lub do grupy osób.                        ||Nie można usunąć przypisanego wydziału, bo |"
                       "zapisy kadrowe byłyby niezgodne z tą listą.||Aby usunąć wydział z listy, usuń go osobom |"
                       "w kadrach i dopiero potem usuń z tej listy."));
    if (!PytanieTakNieOkna(this,
                           QStringLiteral("Usuwanie wskazywanego wydziału, |którego nie przypisano do osób.||"
                                          "Czy usunąć wskazywany wydział ?"),
                           2))
        return;
    delete poz;
}

void TOpisPlatnik::SprawdzWydzialy()
{
    QString wykaz;
    const int ile = NiezgodneWydzialy(Kadry(), Wydzialy(), wykaz);
    if (ile == 0) {
        KomunikatOkna(this, QStringLiteral("Wszystkie wpisy w kadrach są zgodne|z listą wydziałów ( lub są puste )."));
        return;
    }
    QApplication::clipboard()->setText(wykaz);
    KomunikatOkna(this, QStringLiteral("!Liczba wpisów niezgodnych z listą = ") + QString::number(ile) +
                            QStringLiteral("||Wykaz wpisów skopiowano do schowka.|") +
                            QStringLiteral("Otwórz edytor i wklej wykaz ze schowka.||") +
                            QStringLiteral("( edytor dostępny po zamknięciu planszy )"));
}

void TOpisPlatnik::Zatwierdz()
{
    Wymagaj(FprawoZapisu);
    // A typed folder passes the same check as a chosen one.
    if (Fmaska == 0 || (Fmaska & SekcjaOpisu(SekcjaEksportu)) != 0)
        for (const char* klucz : {"I_ARCHIW_DOK", "Z_EXPORT_KEDU", "I_EXPORT_PPK", "U_EXPORT_PIT"}) {
            auto* pole = findChild<QLineEdit*>(QString::fromLatin1(klucz));
            if (!pole->text().trimmed().isEmpty())
                pole->setText(ZBackslashem(SprawdzKatalogPozaProgramem(pole->text().trimmed())));
        }
    const TpolaOpisuFirmy poprzednie = Ffirma.PolaOpisu();
    // Only the mask's sections are taken: the table keeps what is stored for the others.
    TpolaOpisuFirmy pola = Ffirma.PolaOpisu();
    for (TpoleFirmy& p : pola.aPola) {
        const TopisWartFirmy* o = p.Kontrol.isEmpty() ? nullptr : OpisWartosciFirmy(p.Kontrol);
        if (o && (Fmaska == 0 || (Fmaska & SekcjaOpisu(o->bitSekcji)) != 0))
            p.sWarPol = WartoscKontrolki(this, p.Kontrol);
    }
    Ffirma.PolaOpisu() = pola;
    try {
        ZapiszOpisFirmyZFormy(Ffirma, static_cast<TsekcjeOpisu>(Fmaska));
    } catch (...) {
        Ffirma.PolaOpisu() = poprzednie;
        throw;
    }
    accept();
}

void TOpisPlatnik::keyPressEvent(QKeyEvent* e)
{
    int klawisz = e->key();
    // The departments page keeps the arrows for its list and Enter for its buttons.
    if (Strony->currentIndex() != 11 &&
        (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier))
        KlawiszPrzejscia(this, klawisz);
    if (klawisz == 0)
        e->accept();
    else
        QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------- entries

void StartDaneFirmy(QWidget* wlasciciel, Tfirma& firma, int maska)
{
    if (!firma.Uzytkownik().PrawoUzyciaParam(true))
        return;
    const bool zapis = firma.Uzytkownik().PrawoZapisuParam(true);
    CzytajOpisFirmy(firma);
    TOpisPlatnik d(wlasciciel, firma, maska, zapis);
    d.PolaDoKontrolek(firma.PolaOpisu());
    d.exec();
}

void StartWydzialy(QWidget* wlasciciel, Tfirma& firma) { StartDaneFirmy(wlasciciel, firma, MaskaStronyWydzialow); }
