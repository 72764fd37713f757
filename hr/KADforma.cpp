#include "hr/KADforma.h"

#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/Transakcja.h"
#include "database/ZbiorPol.h"
#include "database/dostep/Pole.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/EdycjaWartosci.h"
#include "dialogs/Kontekst.h"
#include "dialogs/OknoCzekaj.h"
#include "dialogs/WiazaniaPol.h"
#include "domain/ParametryPlac.h"
#include "domain/TypyPlacy.h"
#include "domain/Uzytkownik.h"
#include "domain/WartosciFirmy.h"
#include "framework/core/Daty.h"
#include "framework/core/Identyfikatory.h"
#include "framework/core/Kolory.h"
#include "framework/core/SchowekRekordow.h"
#include "framework/core/System.h"
#include "framework/core/Zaokraglanie.h"
#include "framework/ui/MojeGrid.h"
#include "framework/ui/Plakaty.h"
#include "framework/ui/Straznik.h"
#include "framework/ui/ZadaniePomocy.h"
#include "hr/AkcjeKadr.h"
#include "domain/ListyKodow.h"
#include "shell/HakiPlanszy.h"
#include "shell/ListyKontekstu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The list page's columns, in their order; the first five are read-only.
const TopisKolumnySiatki kKolumny[] = {
    {"NROSOBY", "Numer"}, {"CalcFiltr", "Filtr"}, {"NAZWISKO", nullptr}, {"IMIE", nullptr}, {"Cecha", nullptr},
    {"Imie2", nullptr}, {"Ojciec", nullptr}, {"Matka", nullptr}, {"Urodzony", nullptr}, {"MsceUrodz", nullptr},
    {"NazwRodowe", nullptr}, {"Zawod", nullptr}, {"Obywatel", nullptr}, {"KodDokum", nullptr}, {"Dowod", nullptr},
    {"DowodWydal", nullptr}, {"Paszport", nullptr}, {"Pesel", nullptr}, {"Nip", nullptr}, {"Kraj", nullptr},
    {"Wojewodz", nullptr}, {"Powiat", nullptr}, {"Gmina", nullptr}, {"Kod", nullptr}, {"Miasto", nullptr},
    {"MiastoWies", nullptr}, {"Ulica", nullptr}, {"Dom", nullptr}, {"Mieszk", nullptr}, {"Poczta", nullptr},
    {"Skrytka", nullptr}, {"Telefon", nullptr}, {"Email", nullptr}, {"Z_Kraj", nullptr}, {"Z_Wojewodz", nullptr},
    {"Z_Powiat", nullptr}, {"Z_Gmina", nullptr}, {"Z_Kod", nullptr}, {"Z_Miasto", nullptr}, {"Z_Ulica", nullptr},
    {"Z_Dom", nullptr}, {"Z_Mieszk", nullptr}, {"Z_Poczta", nullptr}, {"Z_Skrytka", nullptr},
    {"Z_Telefon", nullptr}, {"Z_Email", nullptr},
};
const char* const kKolumnyBezEdycji[] = {"NROSOBY", "CalcFiltr", "NAZWISKO", "IMIE", "Cecha", "KodDokum"};

// Filled through a pick list, a button or a tool, never typed.
const char* const kTylkoKarta[] = {
    "KodWykszt", "StanCywilny", "IDOSOBY", "NROSOBY", "Cudzoziemiec", "KodDokum", "Xznk2", "MiastoWies", "Wojewodz",
    "Z_Wojewodz", "JednOrg", "CharZatrud", "CzasPracy", "GrupaOsob", "ZatrPoprzed", "ZwolPoprzed", "ZatrStarszy",
    "ZwolStarszy", "StazPoprzLat", "StazPoprzMies", "StazPoprzDni", "StazFirmaLat", "StazFirmaMies", "StazFirmaDni",
    "TypWynagrodz", "UrlPoprzDni", "IDDZIALY", "SzkolenieTyp", "BadaniaTyp", "KodZglosz1", "KodZglosz2",
    "KodZglosz3", "KodWyrejEmeryt", "BankSymbol", "SkarbSymbol", "KasaSymbol",
};

const QString kPusta = QStringLiteral("          "); // the blank line: clears the field
// A popup as wide as the edit it fills, measured when it opens.
constexpr int kSzerokoscEdycji = -1;
const char* const kOkresyDomyslne = "na czas nieokreślony|na czas określony|na okres próbny|na wykonanie pracy";
const char* const kWojewodztwa =
    "Dolnośląskie|Kujawsko-pomorskie|Lubelskie|Lubuskie|Łódzkie|Małopolskie|Mazowieckie|Opolskie|Podkarpackie|"
    "Podlaskie|Pomorskie|Śląskie|Świętokrzyskie|Warmińsko-mazurskie|Wielkopolskie|Zachodniopomorskie";
// The published occupation classification (Dz. U. 2018 poz. 227).
const char* const kAdresZawodow = "https://isap.sejm.gov.pl/isap.nsf/DocDetails.xsp?id=WDU20180000227";

bool Ustawiona(TDataSeryjna d) { return d != 0 && RokDaty(d) > 0; }

QString Linie(const QString& tekst) { return QString(tekst).replace(QLatin1Char('|'), QLatin1Char('\n')); }

// Lines of a text with CR LF, LF or CR breaks, empty ones dropped.
QStringList PodzielLinie(const QString& tekst)
{
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList l;
    for (const QString& s : t.split(QLatin1Char('\n')))
        if (!s.trimmed().isEmpty())
            l << s;
    return l;
}

// The information labels' posters.
const char* const kInfoOkresy =
    "@TPrzesuwanie pól - współpraca z ramką stażu pracy| |Wiersze \"Aktualny\", \"Poprzedni\" i \"Starszy\" "
    "przesuwa przycisk strzałki:|okres aktualny staje się poprzednim, poprzedni starszym, a ostatni|\"Starszy\" "
    "jest dosumowany do wiersza \"Wcześniej w tej firmie\" ramki stażu.| |Staż sumaryczny decyduje o wymiarze urlopu "
    "i o wyszukiwaniu|upływających terminów. Przyciski z kłódką udostępniają pola|tylko do zapisu inicjacyjnego.| |";
const char* const kInfoUrlop =
    "@TPomoc dla tej ramki| |Link \"Przelicz wymiar urlopu wg stażu\" przelicza wymiar jednej osoby.|Wymiar "
    "wszystkich osób aktualizuje menu|\"Edycja - Aktualizacja wymiaru urlopu\".| |";
const char* const kInfoKodDokum =
    "@TKod dokumentu dla ZUS| |Kod \"P\" oznacza, że osoba jest identyfikowana numerem PESEL.|Dokumenty "
    "eksportowane do programu ZUS wymagają numeru PESEL,|jeśli osoba go posiada; inne kody stosuj tylko dla osób "
    "bez PESEL.| |";
const char* const kInfoListy =
    "@TListy pomocnicze w tej ramce| |Listy wyboru można uzupełniać w menu|\"Ustawienia - Rozwijane listy wyboru\" "
    "lub pozycją \"Dodaj nową pozycję\".| |Charakter zatrudnienia zaczynający się literą \"X\" oznacza osoby|nie "
    "zatrudnione na stałe (np. umowy zlecenia i o dzieło).| |";
const char* const kInfoScalanie =
    "@TScalanie adresów z pustym polem \"Ulica\"| |W małych miejscowościach i wsiach bez ulic program łączy "
    "nazwę|miejscowości z numerem domu w wierszu ulicy: na przelewach,|etykietach, kopertach i przeciąganych "
    "danych osoby.|Dokumenty ZUS i PIT otrzymują pola adresu bez scalania.| |";
const char* const kInfoZus =
    "@TWażne informacje| |Daty obowiązku i odroczenia składek na Fundusz Pracy i Fundusz|Gwarantowanych Świadczeń "
    "Pracowniczych są uwzględniane przez|wzorce list płac: składka nie jest naliczana przed datą "
    "obowiązku|ani do daty odroczenia.| |";
const char* const kInfoBanki =
    "@TWyszukiwanie banków| |Otwórz spis banków przyciskiem obok, znajdź bank i przeciągnij|go myszką na ramkę "
    "\"Bank\" tej karty.| |";
const char* const kInfoUrzedy =
    "@TWyszukiwanie urzędów| |Otwórz spis urzędów przyciskiem obok, znajdź urząd i przeciągnij|go myszką na ramkę "
    "\"Urząd skarbowy\" tej karty.| |";

// Help topics of the pages by caption; any other page has the list's topic.
const std::pair<const char*, int> kTematyStron[] = {
    {"   Spis   ", 4100}, {"  Osoba  ", 4120}, {" Praca 1 ", 4150},  {" Praca 2 ", 4151},  {"   ZUS  ", 4160},
    {" Urzędy ", 4170},   {"  Adres  ", 4190}, {" Adres z. ", 4190}, {" Własne ", 4190}, {" Notatki ", 4190},
};

} // namespace

bool OtworzAdresWww(const QString& adres)
{
    const QUrl url(adres.trimmed(), QUrl::StrictMode);
    const QString schemat = url.scheme().toLower();
    if (!url.isValid() || (schemat != QLatin1String("http") && schemat != QLatin1String("https")) ||
        url.host().isEmpty())
        return false;
    return HakPrzegladarkiKadr ? HakPrzegladarkiKadr(url) : QDesktopServices::openUrl(url);
}

TKADforma::TKADforma(QWidget* rodzic) : T_matkaPlansz(rodzic), DefinicjeKontekstu(IleKontekstow)
{
    for (const char* p : kTylkoKarta)
        FtylkoKarta.insert(QString::fromLatin1(p));
    FgrupyBlokad[0] = {QStringLiteral("ZatrPoprzed"), QStringLiteral("ZwolPoprzed"), QStringLiteral("ZatrStarszy"),
                       QStringLiteral("ZwolStarszy")};
    FgrupyBlokad[1] = {QStringLiteral("StazPoprzLat"), QStringLiteral("StazPoprzMies"), QStringLiteral("StazPoprzDni"),
                       QStringLiteral("StazFirmaLat"), QStringLiteral("StazFirmaMies"), QStringLiteral("StazFirmaDni")};
    FgrupyBlokad[2] = {QStringLiteral("UrlPoprzDni")};
    ZapytajNumer = [this](int& numer, const QString& komentarz) {
        return EdytujLiczbe(this, QStringLiteral("Wpisz nr osoby"), komentarz, 0, 5, numer, 1, 99999);
    };
    ZapytajDateKonca = [this](TDataSeryjna& data) {
        return EdytujDate(this, QStringLiteral("Wpisz datę"),
                          QStringLiteral("Okres zatrudnienia nie jest zakończony,|wpisz datę końcową dla obliczenia "
                                         "stażu"),
                          0, data, 0, 0);
    };
    WybierzZListy = [this](const TdefKontekstKadr& d, QString& kod) {
        QString opis;
        kod = d.OknoEdy ? d.OknoEdy->text() : QString();
        return WybierzKontekst(this, d.Spis, d.Lkod, d.szer, d.wys, d.Hfont, d.Nadawca, opis, kod);
    };
}

TKADforma::~TKADforma()
{
    if (MK && MK->Kadry && FsluchaczKarty >= 0)
        MK->Kadry->UsunSluchacza(FsluchaczKarty);
}

QWidget* TKADforma::Kontrolka(const QString& pole) const { return Fkontrolki.value(pole); }

QColor TKADforma::KolorTylkoOdczyt() { return QApplication::palette().color(QPalette::ToolTipBase); }
QColor TKADforma::KolorZapisu() { return QApplication::palette().color(QPalette::Base); }

QString TKADforma::TekstPola(const QString& nazwa) const { return exDaneSet->PoleONazwie(nazwa)->Tekst(); }

// ------------------------------------------------------------------ the pages

QVBoxLayout* TKADforma::Strona(const QString& tytul)
{
    auto* przewijana = new QScrollArea;
    przewijana->setWidgetResizable(true);
    auto* strona = new QWidget;
    auto* uklad = new QVBoxLayout(strona);
    przewijana->setWidget(strona);
    exStronice->addTab(przewijana, tytul);
    return uklad;
}

QFormLayout* TKADforma::Grupa(QVBoxLayout* strona, const QString& tytul)
{
    auto* g = new QGroupBox(tytul);
    auto* u = new QFormLayout(g);
    strona->addWidget(g);
    return u;
}

QLineEdit* TKADforma::Edycja(QFormLayout* uklad, const QString& pole, const QString& etykieta)
{
    auto* e = new QLineEdit(uklad->parentWidget());
    e->setObjectName(pole);
    uklad->addRow(etykieta.isNull() ? exDaneSet->PoleONazwie(pole)->Etykieta() : etykieta, e);
    Wiazania->Dodaj(e, pole);
    Fkontrolki.insert(pole, e);
    return e;
}

QLineEdit* TKADforma::Wybor(QFormLayout* uklad, const QString& pole, const QString& etykieta, int indeks,
                            const char* przycisk)
{
    auto* wiersz = new QWidget(uklad->parentWidget());
    auto* h = new QHBoxLayout(wiersz);
    h->setContentsMargins(0, 0, 0, 0);
    auto* e = new QLineEdit(wiersz);
    e->setObjectName(pole);
    auto* b = new QToolButton(wiersz);
    b->setObjectName(QString::fromLatin1(przycisk));
    b->setText(QStringLiteral("..."));
    h->addWidget(e, 1);
    h->addWidget(b);
    uklad->addRow(etykieta.isNull() ? exDaneSet->PoleONazwie(pole)->Etykieta() : etykieta, wiersz);
    Wiazania->Dodaj(e, pole);
    Fkontrolki.insert(pole, e);
    TdefKontekstKadr& d = DefinicjeKontekstu[static_cast<size_t>(indeks)];
    d.Nadawca = b;
    d.OknoEdy = e;
    connect(b, &QToolButton::clicked, this, [this, indeks] {
        Strzez([this, indeks] { RozwinKontekst(indeks); });
        Strzez([this] { UstawAkcje(); });
    });
    return e;
}

QCheckBox* TKADforma::Znacznik(QFormLayout* uklad, const QString& pole, const QString& tytul)
{
    auto* c = new QCheckBox(tytul.isNull() ? exDaneSet->PoleONazwie(pole)->Etykieta() : tytul,
                            uklad->parentWidget());
    c->setObjectName(pole);
    uklad->addRow(QString(), c);
    Wiazania->Dodaj(c, pole);
    Fkontrolki.insert(pole, c);
    return c;
}

QLabel* TKADforma::Informacja(QFormLayout* uklad, const QString& tekst, std::function<void(QLabel*)> akcja)
{
    auto* l = new QLabel(QStringLiteral("<a href=\"#\">") + tekst.toHtmlEscaped() + QStringLiteral("</a>"));
    l->setObjectName(QStringLiteral("LabInfo%1").arg(++FileInformacji));
    uklad->addRow(QString(), l);
    connect(l, &QLabel::linkActivated, this, [l, akcja] { Strzez([l, akcja] { akcja(l); }); });
    return l;
}

QToolButton* TKADforma::Przycisk(const QString& nazwa, const QString& tekst, const QString& podpowiedz)
{
    auto* b = new QToolButton(this);
    b->setObjectName(nazwa);
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    return b;
}

void TKADforma::BudujStrony()
{
    const auto T = [](const char* t) { return QString::fromUtf8(t); };
    const auto P = [](const char* p) { return QString::fromLatin1(p); };
    const QString bez; // null: the field's own label
    const auto guzik = [](QFormLayout* u, QWidget* w) { u->addRow(QString(), w); };
    const auto plakat = [this](const char* tekst) {
        return [this, tekst](QLabel* l) { PokazPlakat(this, l, QString::fromUtf8(tekst), 420, l->width() + 4, 0); };
    };
    const auto strzez = [this](auto* nadawca, auto sygnal, std::function<void()> f) {
        connect(nadawca, sygnal, this, [this, f] {
            Strzez(f);
            Strzez([this] { UstawAkcje(); });
        });
    };

    // --- Osoba ---
    QVBoxLayout* s = Strona(T("  Osoba  "));
    QFormLayout* u = Grupa(s, T("Osoba"));
    Edycja(u, P("Imie2"), T("Drugie Imię"));
    Edycja(u, P("Ojciec"), T("Imię ojca"));
    Edycja(u, P("Matka"), T("Imię matki"));
    EdyUrodzony = Edycja(u, P("Urodzony"), T("Data urodz."));
    Edycja(u, P("MsceUrodz"), T("Miejsce urodz."));
    Edycja(u, P("NazwRodowe"), T("Nazw. rodowe"));
    Wybor(u, P("StanCywilny"), T("Stan cywilny"), 0, "BtnStanCyw");
    Edycja(u, P("IDOSOBY"), T("ID-system        Nr osoby"));
    Edycja(u, P("NROSOBY"), QString());
    BtnNrPrac = Przycisk(P("BtnNrPrac"), T("Nr"), T(" Zmiana numeru osoby "));
    guzik(u, BtnNrPrac);
    Edycja(u, P("Obywatel"), T("Obywatelstwo"));
    Wybor(u, P("Cudzoziemiec"), T("Cudzoziemiec"), 1, "BtnCudzozie");
    ChkKobieta = Znacznik(u, P("PanPani"), T("Kobieta"));
    CheckDoFiltra = new QCheckBox(T(" Pole dla FILTRA"));
    CheckDoFiltra->setObjectName(P("CheckDoFiltra"));
    guzik(u, CheckDoFiltra);
    BtnDoFiltra = new QPushButton(T("Akcje dla tego pola ..."));
    BtnDoFiltra->setObjectName(P("BtnDoFiltra"));
    BtnDoFiltra->setToolTip(T(" Rozwija listę akcji dla pola:  \"Pole dla Filtra\"  "));
    guzik(u, BtnDoFiltra);
    u = Grupa(s, T("Identyfikacja"));
    Wybor(u, P("KodDokum"), T("Kod dokumentu"), 2, "BtnDokum");
    Informacja(u, T("Kod  dokumentu  dla ZUS"), plakat(kInfoKodDokum));
    EdyPesel = Edycja(u, P("Pesel"), T("PESEL"));
    Edycja(u, P("Dowod"), T("Dowód osobisty"));
    Edycja(u, P("DowodWydal"), T("Dowód wydał"));
    EdyNip = Edycja(u, P("Nip"), T("NIP"));
    Edycja(u, P("Paszport"), T("Paszport"));
    Edycja(u, P("Qtekst1"), T("Zagraniczny numer identyfikacji podatnika"));
    Wybor(u, P("Xznk2"), T("Rodzaj numeru"), 3, "BtnTypNrIdt");
    Edycja(u, P("Qtekst2"), T("Kraj wydania"));
    Znacznik(u, P("Xznk1"), T("NIE rezydent podatkowy"));
    u = Grupa(s, T(" Dane uzupełniajace "));
    Wybor(u, P("KodZawodu"), T("Kod zawodu"), 4, "BtnZawod");
    Edycja(u, P("Zawod"), T("Zawód"));
    Wybor(u, P("KodWykszt"), T("Kod wyksz- tałcenia"), 5, "BtnWykszt");

    // --- the two addresses ---
    s = Strona(T("  Adres  "));
    u = Grupa(s, T("Stały adres zamieszkania  –  eksportowany na dokumenty "));
    Edycja(u, P("Kraj"), bez);
    Wybor(u, P("Wojewodz"), bez, 6, "BtnWoj");
    for (const char* p : {"Powiat", "Gmina", "Kod", "Miasto"})
        Edycja(u, P(p), bez);
    Wybor(u, P("MiastoWies"), T("miasto lub wieś"), 8, "BtnMiasWies");
    for (const char* p : {"Ulica", "Dom", "Mieszk", "Poczta", "Skrytka", "Telefon", "Email"})
        Edycja(u, P(p), bez);
    Informacja(u,
               T("Czytaj o  inteligentnym \"scalaniu\" adresów  z  pustym  polem \"Ulica\" ( małe miejscowości i "
                 "wsie )."),
               plakat(kInfoScalanie));
    s = Strona(T(" Adres z. "));
    u = Grupa(s, T(" Adres zamieszkania  tymczasowego  –  do kontaktów i korespondencji "));
    Edycja(u, P("Z_Kraj"), bez);
    Wybor(u, P("Z_Wojewodz"), bez, 7, "BtnWojZ");
    for (const char* p : {"Z_Powiat", "Z_Gmina", "Z_Kod", "Z_Miasto", "Z_Ulica", "Z_Dom", "Z_Mieszk", "Z_Poczta",
                          "Z_Skrytka", "Z_Telefon", "Z_Email"})
        Edycja(u, P(p), bez);
    Znacznik(u, P("Z_AdresNaPit"),
             T("Użyj tego adresu na dokumentach  PIT  (zamiast adresu z karty \"Adres\")"));

    // --- Praca 1 ---
    s = Strona(T(" Praca 1 "));
    u = Grupa(s, T(" Ogólne "));
    Wybor(u, P("JednOrg"), T("Dział, wydział"), 9, "BtnWydzial");
    Wybor(u, P("CharZatrud"), T("Charakter zatrudn."), 11, "BtnCharakt");
    Wybor(u, P("CzasPracy"), T("Czas zatrudnienia"), 12, "BtnCzasPr");
    Wybor(u, P("GrupaOsob"), T("Grupa"), 10, "BtnGrupa");
    Edycja(u, P("Stanowisko"), T("Stanowisko"));
    Edycja(u, P("DataUmowy"), T("Data końca - umowy okresowej"));
    Informacja(u, T("Informacje  o listach pomocniczych w tej ramce"), plakat(kInfoListy));
    u = Grupa(s, T(" Czas pracy "));
    Edycja(u, P("Etat"), T("Ułamek etatu"));
    Edycja(u, P("NormaCPgodz"), T("Dobowa norma czasu pracy"));
    Edycja(u, P("NormaCPminut"), QString());
    u = Grupa(s, T(" Okres pracy w tej firmie "));
    Edycja(u, P("Zatrudniony"), T("AKTUALNY"));
    Edycja(u, P("Zwolniony"), QString());
    Edycja(u, P("ZatrPoprzed"), T("Poprzedni"));
    Edycja(u, P("ZwolPoprzed"), QString());
    Edycja(u, P("ZatrStarszy"), T("Starszy"));
    Edycja(u, P("ZwolStarszy"), QString());
    BtnOkresyEdy = Przycisk(P("BtnOkresyEdy"), T("Odblokuj"), T(" Udostepnij pole do edycji "));
    BtnOkresyEdy->setCheckable(true);
    BtnMoveOkresy = Przycisk(P("BtnMoveOkresy"), T("↓"), T(" Przesuń okresy o 1 do dołu "));
    BtnInfoStaz = Przycisk(P("BtnInfoStaz"), T("i"), QString());
    guzik(u, BtnOkresyEdy);
    guzik(u, BtnMoveOkresy);
    guzik(u, BtnInfoStaz);
    Informacja(u, T("Info - przesuwanie pól - współpraca z ramką stażu pracy"), plakat(kInfoOkresy));
    u = Grupa(s, T("Wcześniej staż pracy"));
    Edycja(u, P("StazPoprzLat"), T("W poprzednich firmach plus okres nauki i służby wojsk."));
    Edycja(u, P("StazPoprzMies"), QString());
    Edycja(u, P("StazPoprzDni"), QString());
    Edycja(u, P("StazFirmaLat"), T("Wcześniej w tej firmie"));
    Edycja(u, P("StazFirmaMies"), QString());
    Edycja(u, P("StazFirmaDni"), QString());
    BtnStazEdy = Przycisk(P("BtnStazEdy"), T("Odblokuj"), T(" Udostepnij pole do edycji "));
    BtnStazEdy->setCheckable(true);
    guzik(u, BtnStazEdy);
    u = Grupa(s, T(" Praca w szczególnych warunkach "));
    Wybor(u, P("KodPwsw"), T("Kod pracy"), 13, "BtnSzczeg");
    Edycja(u, P("Pwsw_Od"), T("Okres od – do"));
    Edycja(u, P("Pwsw_Do"), QString());

    // --- Praca 2 ---
    s = Strona(T(" Praca 2 "));
    u = Grupa(s, T(" Płaca "));
    Wybor(u, P("TypWynagrodz"), T("TYP"), 20, "BtnTypPlacy");
    Edycja(u, P("WynagrStawka"), T("Wynagrodz. albo stawka"));
    Edycja(u, P("DataPrzeszereg"), T("data przeszeregowania"));
    Edycja(u, P("WynPrzPrzeszer"), T("przed przeszeregowaniem"));
    ListBoxSkladniki = new QListWidget;
    ListBoxSkladniki->setObjectName(P("ListBoxSkladniki"));
    ListBoxSkladniki->installEventFilter(this);
    // The component list keeps its own background under every style.
    QPalette tlo = ListBoxSkladniki->palette();
    tlo.setColor(QPalette::Base, KolorPastelInfoBis1());
    ListBoxSkladniki->setPalette(tlo);
    u->addRow(T("  Symbol            Wartość"), ListBoxSkladniki);
    Informacja(u, T("Pomoc do importu płac"), [](QLabel*) { PokazPomoc(4440); });
    u = Grupa(s, T(" Urlop "));
    Edycja(u, P("UrlopDni"), T("Aktualny wymiar urlopu w dniach"));
    Edycja(u, P("UrlPoprzDni"), T("Wymiar urlopu w poprzednim roku"));
    BtnUrlopEdy = Przycisk(P("BtnUrlopEdy"), T("Odblokuj"), T(" Udostepnij pole do edycji "));
    BtnUrlopEdy->setCheckable(true);
    guzik(u, BtnUrlopEdy);
    LabUrlopLicz = new QLabel(T("<a href=\"#\">Przelicz wymiar urlopu wg stażu</a>"));
    LabUrlopLicz->setObjectName(P("LabUrlopLicz"));
    guzik(u, LabUrlopLicz);
    LabImportPlac = new QLabel(T("<a href=\"#\">Importuj  dane z listy płacowej</a>"));
    LabImportPlac->setObjectName(P("LabImportPlac"));
    guzik(u, LabImportPlac);
    Informacja(u, T("Pomoc dla tej ramki"), plakat(kInfoUrlop));
    u = Grupa(s, T("Udział w PPK"));
    for (const char* p : {"Zintflo2", "Zintflo3", "Zintflo4", "Zintflo5", "Ydata4", "Ydata5", "RodzajKosztow"})
        Edycja(u, P(p), bez);
    u = Grupa(s, T(" Zwolnienia i ulgi "));
    Znacznik(u, P("Xznk3"), T("Aktywne zwolnienie z podatku dla osób do 26 lat"));
    Wybor(u, P("IDDZIALY"), T("Inne zwolnienie"), 21, "BtnUlgaInna");

    // --- Praca 3 ---
    s = Strona(T(" Praca 3 "));
    u = Grupa(s, T(" Inne "));
    Edycja(u, P("ZajecieWynagr"), T("Informacja o zajęciu wynagrodzenia"));
    u = Grupa(s, T(" Ostatnie szkolenie "));
    Wybor(u, P("SzkolenieTyp"), bez, 19, "BtnSzkolTyp");
    for (const char* p : {"SzkolenieData", "SzkolenieNast", "SzkolenieOpis"})
        Edycja(u, P(p), bez);
    u = Grupa(s, T(" Ostatnie badania"));
    Wybor(u, P("BadaniaTyp"), bez, 18, "BtnBadanTyp");
    Edycja(u, P("BadaniaData"), bez);
    Edycja(u, P("BadaniaNast"), T("Ważne do"));
    Edycja(u, P("BadaniaOpis"), bez);
    LabAlarmDat = new QLabel(T("<a href=\"#\">\"Szukaj – Znajdź upływające terminy dla dat\"</a>"));
    LabAlarmDat->setObjectName(P("LabAlarmDat"));
    s->addWidget(LabAlarmDat);

    // --- ZUS ---
    s = Strona(T("   ZUS  "));
    u = Grupa(s, T("Tytuł ubezpieczenia"));
    Wybor(u, P("KodZglosz1"), bez, 14, "BtnUbezp1");
    Wybor(u, P("KodZglosz2"), bez, 15, "BtnUbezp2");
    Wybor(u, P("KodZglosz3"), bez, 16, "BtnUbezp3");
    u = Grupa(s, T(" Ubezpieczenia obowiązkowe "));
    for (const char* p : {"ObowUemeryt", "ObowUrentow", "ObowUchorob", "ObowUwypadk"})
        Znacznik(u, P(p), bez);
    Edycja(u, P("DataObowUspole"), bez);
    Edycja(u, P("DataObowUzdrow"), bez);
    u = Grupa(s, T(" Ubezpieczenia dobrowolne "));
    for (const char* p : {"DobrUemeryt", "DobrUrentow", "DobrUchorob"})
        Znacznik(u, P(p), bez);
    for (const char* p : {"DataDobrUemeryt", "DataDobrUrentow", "DataDobrUchorob", "DataDobrUzdrowo"})
        Edycja(u, P(p), bez);
    u = Grupa(s, T(" Wyrejestowanie z ubezpieczeń "));
    Wybor(u, P("KodWyrejEmeryt"), T("Kod"), 17, "BtnWyrej1");
    Edycja(u, P("DataWyrejEmeryt"), T("data"));
    u = Grupa(s, T(" Składki na  F.Pracy  i  F.G.Ś.P."));
    Edycja(u, P("DataObowFpracy"), T("Data obowiązku"));
    Edycja(u, P("DataOdroFpracy"), T("Odroczono Do"));
    Edycja(u, P("DataObowFGSP"), T("Data obowiązku"));
    Edycja(u, P("DataOdroFGSP"), T("Odroczono Do"));
    Informacja(u, T("Ważne informacje"), plakat(kInfoZus));
    u = Grupa(s, T(" Składka na F.E.P."));
    Edycja(u, P("DataObowFEP"), bez);

    // --- Urzędy ---
    s = Strona(T(" Urzędy "));
    u = Grupa(s, T("Bank"));
    GrpBank = qobject_cast<QGroupBox*>(u->parentWidget());
    Edycja(u, P("BankNazwa"), T("Bank"));
    Edycja(u, P("BankSymbol"), bez);
    EdyRachunek = Edycja(u, P("Konto"), T("Rachunek"));
    BtnCzyscBank = new QPushButton(T("Wyczyść to pole"));
    BtnSpisBanki = new QPushButton(T("Spis banków"));
    guzik(u, BtnCzyscBank);
    guzik(u, BtnSpisBanki);
    Informacja(u, T("Informacje o wypełnianiu pól opisu banku"), [this](QLabel*) { PokazPomoc(TematPomocy(this)); });
    Informacja(u, T("Jak można łatwo  wyszukiwać i  wprowadzać  banki  do tego pola"), plakat(kInfoBanki));
    u = Grupa(s, T("Urząd skarbowy"));
    GrpSkarb = qobject_cast<QGroupBox*>(u->parentWidget());
    Edycja(u, P("SkarbNazwa"), T("Urząd skarbowy"));
    Edycja(u, P("SkarbSymbol"), bez);
    BtnCzyscSkarb = new QPushButton(T("Wyczyść to pole"));
    BtnSkarbWww = new QPushButton(T("Urząd w Internecie"));
    BtnSkarbClip = new QPushButton(T("Kopiuj do schowka"));
    BtnSpisSkarb = new QPushButton(T("Spis urzędów"));
    for (QPushButton* b : {BtnCzyscSkarb, BtnSkarbWww, BtnSkarbClip, BtnSpisSkarb})
        guzik(u, b);
    Informacja(u, T("Jak można łatwo  wyszukiwać i  wprowadzać  urzędy do tego pola"), plakat(kInfoUrzedy));
    u = Grupa(s, T(" Narodowy Fundusz Zdrowia "));
    Edycja(u, P("KasaNazwa"), T("Oddziały wojewódzkie NFZ"));
    Edycja(u, P("KasaSymbol"), bez);
    BtnCzyscKasa = new QPushButton(T("Wyczyść to pole"));
    guzik(u, BtnCzyscKasa);
    for (QGroupBox* g : {GrpBank, GrpSkarb}) {
        g->setAcceptDrops(true);
        g->installEventFilter(this);
        // The group's edits pass a drag on to the group.
        for (QLineEdit* e : g->findChildren<QLineEdit*>())
            e->setAcceptDrops(false);
    }

    // --- Własne ---
    s = Strona(T(" Własne "));
    u = Grupa(s, T(" Własne pola tekstowe"));
    int n = 1;
    const auto wlasne = [&](const char* rdzen, int ile) {
        for (int i = 1; i <= ile; ++i, ++n) {
            const QString p = QLatin1String(rdzen) + QString::number(i);
            Edycja(u, p, QStringLiteral("-"));
            Lab_wd[n] = qobject_cast<QLabel*>(u->labelForField(Fkontrolki.value(p)));
            Lab_wd[n]->setObjectName(QStringLiteral("Lab_wd%1").arg(n));
        }
    };
    wlasne("WlasneDane", 10);
    u = Grupa(s, T(" Własne pola  dat i  liczbowe"));
    wlasne("WlasneData", 8);
    wlasne("WlasneCyfry", 2);
    Informacja(u, T("menu:  \"Ustawienia – Własne nazwy pól\""),
               [this](QLabel*) { WykonajAkcjeKadr(QStringLiteral("AkcjaKadryWlasnePola")); });

    // --- Notatki ---
    auto* notatki = new QPlainTextEdit;
    notatki->setObjectName(P("Notes"));
    exStronice->addTab(notatki, T(" Notatki "));
    Wiazania->Dodaj(notatki, P("Notes"));
    Fkontrolki.insert(P("Notes"), notatki);

    strzez(BtnNrPrac, &QToolButton::clicked, [this] { BtnNrPracClick(); });
    strzez(BtnOkresyEdy, &QToolButton::clicked, [this] { PrzelaczBlokade(0); });
    strzez(BtnStazEdy, &QToolButton::clicked, [this] { PrzelaczBlokade(1); });
    strzez(BtnUrlopEdy, &QToolButton::clicked, [this] { PrzelaczBlokade(2); });
    strzez(BtnMoveOkresy, &QToolButton::clicked, [this] { BtnMoveOkresyClick(); });
    strzez(BtnInfoStaz, &QToolButton::clicked, [this] { BtnInfoStazClick(); });
    strzez(LabUrlopLicz, &QLabel::linkActivated, [this] { LabUrlopLiczKlik(); });
    strzez(LabImportPlac, &QLabel::linkActivated, [this] { WykonajAkcjeKadr(QStringLiteral("AkcjaKadryImportPlac")); });
    strzez(LabAlarmDat, &QLabel::linkActivated, [this] { WykonajAkcjeKadr(QStringLiteral("AkcjaKadryAlarmDat")); });
    strzez(CheckDoFiltra, &QCheckBox::clicked, [this] { CheckDoFiltraClick(); });
    strzez(BtnDoFiltra, &QPushButton::clicked,
           [this] { exPopPDF->popup(BtnDoFiltra->mapToGlobal(QPoint(0, BtnDoFiltra->height()))); });
    strzez(BtnCzyscBank, &QPushButton::clicked, [this] { BtnCzyscClick(0); });
    strzez(BtnCzyscSkarb, &QPushButton::clicked, [this] { BtnCzyscClick(1); });
    strzez(BtnCzyscKasa, &QPushButton::clicked, [this] { BtnCzyscClick(2); });
    strzez(BtnSkarbClip, &QPushButton::clicked, [this] { BtnSkarbClipClick(); });
    strzez(BtnSkarbWww, &QPushButton::clicked, [this] { BtnSkarbWwwClick(); });
    // The reference-list windows belong to the main window.
    strzez(BtnSpisBanki, &QPushButton::clicked, [] {
        if (Centrala)
            Centrala->WykonajAkcje(QStringLiteral("ACbanki"));
    });
    strzez(BtnSpisSkarb, &QPushButton::clicked, [] {
        if (Centrala)
            Centrala->WykonajAkcje(QStringLiteral("ACurzedy"));
    });
    connect(ListBoxSkladniki, &QListWidget::itemClicked, this,
            [this] { Strzez([this] { WykonajAkcjeKadr(QStringLiteral("AkcjaKadrySkladniki")); }); });
}

// ------------------------------------------------------------------ creation

void TKADforma::PodlaczDane()
{
    MK = new TModulKadry(this, TModKadryPrv::tkCREATE_FULL, BazaFirmy());
    MKzapas = new TModulKadry(this, TModKadryPrv::tkCreate, BazaFirmy());
    MCP = new TModulCzas(this, BazaFirmy());
    exModulik = std::make_unique<TmodulPlanszyKadry>(*MK, MK->OpisyPol);
    exDaneSet = MK->Kadry;

    auto* srodek = new QWidget(this);
    auto* uklad = new QVBoxLayout(srodek);
    auto* gora = new QHBoxLayout;
    exPanTytuly = new QLabel(MetkaMatki().NazPlanszy, srodek);
    exPanTytuly->setObjectName(QStringLiteral("PanelTytuly"));
    exButtPrior = new QToolButton(srodek);
    exButtPrior->setArrowType(Qt::LeftArrow);
    exButtNext = new QToolButton(srodek);
    exButtNext->setArrowType(Qt::RightArrow);
    exCboSzukaj = new QComboBox(srodek);
    exCboSzukaj->setEditable(true);
    gora->addWidget(exPanTytuly, 1);
    gora->addWidget(new QLabel(QStringLiteral("Szukaj"), srodek));
    gora->addWidget(exCboSzukaj);
    gora->addWidget(exButtPrior);
    gora->addWidget(exButtNext);
    uklad->addLayout(gora);
    exStronice = new QTabWidget(srodek);
    exStronice->setObjectName(QStringLiteral("Strony"));
    uklad->addWidget(exStronice);
    setCentralWidget(srodek);
    exPopPDF = new QMenu(this);
    for (const char* n : {"AkcjaPDFaktywuj", "AkcjaPDFwyczysc", "AkcjaPDFzaznacz"})
        exPopPDF->addAction(Akcja(QString::fromLatin1(n)));

    exSiatka = new TmojeGrid;
    exSiatka->setObjectName(QStringLiteral("Grid"));
    exStronice->addTab(exSiatka, QStringLiteral("   Spis   "));
    exSiatka->UstawZrodlo(MK->Kadry);
    exSiatka->UstawKolumny(KolumnySiatki(kKolumny));

    Wiazania = new TwiazaniaPol(MK->Kadry, this);
    // The title panel names the current person.
    Wiazania->Dodaj(exPanTytuly, QStringLiteral("OpisOsoby"));
    BudujStrony();

    // After the binder's own handler, so the check sees the field as written.
    for (QLineEdit* e : {EdyPesel, EdyNip, EdyRachunek}) {
        e->installEventFilter(this);
        PolaczStrzezone(e, &QLineEdit::editingFinished, this, [this, e] { SprawdzNumer(e); });
    }
    FsluchaczKarty = exDaneSet->DodajSluchacza([this](TzdarzenieZbioru z) {
        if (z != TzdarzenieZbioru::ZmianaStanu)
            Strzez([this] { ZrodloDataChange(); });
    });
    connect(exStronice, &QTabWidget::currentChanged, this, [this] { Strzez([this] { StronyChange(); }); });
    Akcje_Kadry = new TakcjeKadry(this, [this](const QString& n) {
        Strzez([this, n] { WykonajAkcjeKadr(n); });
        Strzez([this] { UstawAkcje(); });
    });

    // What the board starts with.
    sNaCzasNieokreślony.clear();
    FtytulWykazNiezdol.clear();
    exStronice->setCurrentIndex(0);
    StronyChange();
    for (int i = 1; i <= TwlasnePolaKadr::ileWpk; ++i)
        if (Lab_wd[i])
            Lab_wd[i]->setText(WlasnePolaKadr.TytAktual(i));
    UstawKonteksty();
    if (ToPlanszaArchiwum) {
        Akcje_Kadry->UkryjWarchiwum();
        for (const QString& n : AkcjeUkryteWarchiwum())
            if (QAction* a = Akcja(n)) {
                a->setVisible(false);
                a->setEnabled(false);
            }
    }
}

void TKADforma::OtworzDane()
{
    // The refusal is said once; the board then works read-only.
    ZapisDozwolony = BiezacyUzytkownik.PrawoZapisuKadr(true);
    const int zakres = ToPlanszaArchiwum ? 2 : 1;
    MK->ParametryOtwarciaKadr(zakres);
    MKzapas->ParametryOtwarciaKadr(zakres);
    MK->OtworzKadry(ZapisDozwolony);
    ZrodloDataChange();
}

// After the base's own column handler: the identity and document-code
// columns are never typed in.
void TKADforma::PoPokazaniu()
{
    T_matkaPlansz::PoPokazaniu();
    connect(exSiatka->selectionModel(), &QItemSelectionModel::currentColumnChanged, this, [this] {
        const int pole = exSiatka->PoleKolumny(exSiatka->currentIndex().column());
        if (pole < 0 || pole >= exDaneSet->LiczbaPol())
            return;
        const QString nazwa = exDaneSet->PoleNr(pole)->NazwaPola();
        for (const char* n : kKolumnyBezEdycji)
            if (nazwa.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                exSiatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    });
}

// ---------------------------------------------------------- parameter blocks

TparamKadry TKADforma::ParamKadry()
{
    TparamKadry P;
    P.Czysc();
    P.Forma = this;
    P.NazwaWP = MetkaMatki().NazPlanszy;
    P.FmaCzekaj = DlgCzekaj;
    P.MK = MK;
    P.Kadry = MK->Kadry;
    P.MCP = MCP;
    return P;
}

TparamKadry TKADforma::ParamZapas(bool importujFiltr)
{
    TparamKadry P = ParamKadry();
    // Tools write through this block: read-write only with the right to.
    if (!MKzapas->Kadry->Aktywny())
        MKzapas->OtworzKadry(BiezacyUzytkownik.PrawoZapisuKadr(false));
    FiltrZapas.WylaczFiltrowanie();
    if (importujFiltr && FiltrPK && FiltrPK->Wlaczony())
        if (auto* f = dynamic_cast<TfiltrPlanszy*>(FiltrPK.get())) {
            FiltrZapas.ImportujFiltr(f->Filtr, MKzapas, nullptr);
            FiltrZapas.UstawInwersjaFiltra(f->Filtr.InwersjaFiltra());
            FiltrZapas.ZalaczFiltrowanie();
        }
    P.MK = MKzapas;
    P.Kadry = MKzapas->Kadry;
    return P;
}

// ------------------------------------------------------------ a new person

void TKADforma::PoDodaniuRekordu(const Tgodnosc& G)
{
    T_matkaPlansz::PoDodaniuRekordu(G);
    MK->PoDodaniuRekorduZplanszy(G, sNaCzasNieokreślony);
}

// ------------------------------------------------------------- pick lists

void TKADforma::UstawKonteksty()
{
    // The first stored employment period, else the first built-in one.
    QString zapisane;
    ListyKontekstu().WydanoPozycje(QStringLiteral("Okres_zatrudnienia"), zapisane);
    QStringList okresy = PodzielLinie(zapisane);
    if (okresy.isEmpty())
        okresy = QString::fromUtf8(kOkresyDomyslne).split(QLatin1Char('|'));
    QString pierwszy = okresy.value(0);
    pierwszy.remove(QLatin1Char('\n'));
    pierwszy = pierwszy.trimmed();
    const int cr = pierwszy.indexOf(QLatin1Char('\r'));
    sNaCzasNieokreślony = cr < 0 ? pierwszy : pierwszy.left(cr);

    DefinicjeKontekstu.resize(IleKontekstow);
    const auto ustaw = [this](int i, const QString& spis, int Lkod, int wys, int szer, int Hfont) {
        TdefKontekstKadr& d = DefinicjeKontekstu[static_cast<size_t>(i)];
        d.Spis = spis;
        d.Lkod = Lkod;
        d.wys = wys;
        d.szer = szer;
        d.Hfont = Hfont;
    };
    // The blank line first; a stored list offers a new entry before its items.
    const auto zTytulem = [](const char* tekst) -> QString {
        return kPusta + QLatin1Char('\n') +
               PodzielLinie(WydajListeKontekstuTytul(QString::fromUtf8(tekst), TekstDodajPozycje()))
                   .join(QLatin1Char('\n'));
    };
    ustaw(0, zTytulem("stan wolny|kawaler|panna|żonaty|mężatka"), 0, 8, kSzerokoscEdycji, 10);
    ustaw(1, zTytulem("pobyt stały|pobyt tymczasowy"), 0, 8, 0, 10);
    ustaw(2, zTytulem("P   PESEL|N   NIP|1   dowód osobisty|2   paszport lub inny dokument obywatela UE"), 1, -6, 220,
          10);
    ustaw(3,
          zTytulem("1 NUMER IDENTYFIKACYJNY TIN|2 NUMER UBEZPIECZENIOWY|3 PASZPORT|4 URZĘDOWY DOKUMENT STWIERDZ. "
                   "TOŻSAMOŚĆ|8 INNY RODZAJ IDENTYFIKACJI PODATKOWEJ|9 INNY DOKUMENT POTWIERDZ. TOŻSAMOŚĆ"),
          1, 8, 0, 10);
    ustaw(4, kPusta + QLatin1Char('\n') +
                 QStringLiteral("1  WYBIERZ TĘ POZYCJĘ  aby  WYSZUKAĆ  w internecie Kody zawodów (6-cio znakowe) w:  "
                                "\"Klasyfikacja zawodów i specjalności ...\" (Dz. U. 2018 poz. 227)"),
          1, -5, 300, 10);
    ustaw(5,
          zTytulem("0   bez wykształcenia|1   wykształcenie podstawowe|2   wykształcenie gimnazjalne|3   "
                   "wykształcenie zasadn. zawodowe lub średnie (ponadpodstawowe lub ponadgimnazjalne)|4   "
                   "wykształcenie kolegialne|5   wykształcenie wyższe zawodowe z tytułem inżyniera, licencjata lub "
                   "równorzędnym|6   wykształcenie wyższe magisterskie z tytułem magistra, lekarza lub "
                   "równorzędnym|8   posiadanie stopnia naukowego doktora|9   posiadanie stopnia nauk. doktora "
                   "habilitowanego"),
          2, 8, 280, 10);
    ustaw(6, zTytulem(kWojewodztwa), 0, 8, kSzerokoscEdycji, 10);
    ustaw(7, zTytulem(kWojewodztwa), 0, 8, kSzerokoscEdycji, 10);
    ustaw(8, zTytulem("M  Miasto|W  Wieś"), 1, 8, 0, 10);
    QString dzialy = kPusta + QLatin1Char('\n') + TekstDodajPozycje();
    for (const QString& d : PodzielLinie(WartosciFirmy.W_WYDZIALY))
        dzialy += QLatin1Char('\n') + d;
    ustaw(9, dzialy, 0, 8, 0, 10);
    ustaw(10, zTytulem("Grupa"), 0, 8, 0, 10);
    ustaw(11, zTytulem("Charakter_zatrudn"), 0, 10, 0, 10);
    ustaw(12, zTytulem("Okres_zatrudnienia"), 0, 8, 0, 10);
    ustaw(13, kPusta + QLatin1Char('\n') + LiniePracySzczegolnej().join(QLatin1Char('\n')), 3, 12, 0, 10);
    ustaw(14, kPusta + QLatin1Char('\n') + LinieTytulowUbezpieczen().join(QLatin1Char('\n')), 4, 15, 0, 10);
    ustaw(15,
          zTytulem("0   nie ma prawa do emerytury lub renty|1   ma ustalone prawo do emerytury|2   ma ustalone prawo "
                   "do renty"),
          1, 8, 0, 10);
    ustaw(16,
          zTytulem("0   brak orzeczenia o niepełnosprawności|1   lekki stopień niepełnosprawności|2   umiarkowany "
                   "stop. niepełnosprawności|3   znaczny stopień niepełnosprawności|4   orzeczenie dla osób do 16 "
                   "roku życia"),
          1, 8, 0, 10);
    ustaw(17,
          zTytulem("100  ustanie tytułu do ubezpieczeń / ubezpieczenia|500  zgon osoby ubezpieczonej|600  inna "
                   "przyczyna wyrejestrowania|700  zawieszenie wykonywania pozarolniczej działalności gospodarczej na "
                   "podstawie przepisów o swobodzie działal. gospodarczej|800  wyrejestrowanie pracownika w związku z "
                   "przejściem zakładu pracy lub jego części na innego pracodawcę w trybie art. 231 ustawy z dnia 26 "
                   "czerwca 1974 r. - Kodeks pracy (Dz.U. 2016 oraz 2017 poz. 60)"),
          3, -11, 350, 10);
    ustaw(18, zTytulem("Tyb_badań_lekarskich"), 0, 8, 0, 10);
    ustaw(19, zTytulem("Typ_szkolenia"), 0, 8, 0, 10);
    ustaw(20, Linie(OpisTypowPlac(false)).remove(QLatin1Char('\r')), 1, 18, 0, 125);
    QStringList ulgi;
    for (int kod = 0; kod <= 3; ++kod)
        ulgi << NazwaZwolnieniaPit(kod, true, false);
    ustaw(21, ulgi.join(QLatin1Char('\n')), 1, 4, 0, 10);
}

void TKADforma::RozwinKontekst(int indeks)
{
    if (indeks < 0 || indeks >= static_cast<int>(DefinicjeKontekstu.size()))
        return;
    const TdefKontekstKadr& d = DefinicjeKontekstu[static_cast<size_t>(indeks)];
    if (!d.OknoEdy)
        return;
    TdefKontekstKadr lista = d;
    if (lista.szer == kSzerokoscEdycji)
        lista.szer = -d.OknoEdy->width();
    QString kod;
    if (!WybierzZListy(lista, kod))
        Przerwij();
    kod = kod.trimmed();
    if (d.Nadawca && d.Nadawca->objectName() == QLatin1String("BtnZawod") && kod == QLatin1String("1")) {
        // The classification is looked up on the web; the code is typed afterwards.
        if (!OtworzAdresWww(QString::fromLatin1(kAdresZawodow)))
            Komunikat(QStringLiteral("!Nie udało się otworzyć przeglądarki internetowej"));
        return;
    }
    if (kod == TekstDodajPozycje()) {
        const bool dzialy = d.Nadawca && d.Nadawca->objectName() == QLatin1String("BtnWydzial");
        WykonajAkcjeKadr(dzialy ? QStringLiteral("AkcjaKadryWydzialy") : QStringLiteral("AkcjaKadryRozwijalne"));
        return;
    }
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    if (::Pole* p = Wiazania->PoleKontrolki(d.OknoEdy))
        exDaneSet->UstawTekstPola(p->Indeks(), kod);
}

// ------------------------------------------------------------ field pointer

bool TKADforma::WskazPoleListy(TXpole& X)
{
    if (T_matkaPlansz::WskazPoleListy(X))
        return true;
    if (QApplication::focusWidget() != ListBoxSkladniki)
        return false;
    FzbiorSkladnikow = std::make_unique<TzbiorPolDS>(*exDaneSet);
    X.IniStandard(TpoleZbioru{FzbiorSkladnikow.get(), MK->PoleSkladnikiPla()->Indeks()});
    return true;
}

void TKADforma::DaneOsobyDoRaportu(TpolaDaOs& P)
{
    TzbiorPolDS zbior(*MK->Kadry);
    P.DodajStand(&zbior);
}

// ----------------------------------------------------------------- actions

void TKADforma::UstawAkcje()
{
    T_matkaPlansz::UstawAkcje();
    if (!Akcje_Kadry || !exDaneSet)
        return;
    if (ToPlanszaArchiwum)
        for (const char* n : {"AkcjaPolePrzeslij", "AkcjaPoleWyczysc", "AkcjaPoleZamien"}) {
            QAction* a = Akcja(QString::fromLatin1(n));
            a->setVisible(false);
            a->setEnabled(false);
        }
    Akcje_Kadry->Ustaw(AktualnieZapis, TrwaDrukowanie);
    for (QWidget* w : std::initializer_list<QWidget*>{BtnNrPrac, BtnOkresyEdy, BtnStazEdy, BtnUrlopEdy, BtnMoveOkresy,
                                                      BtnCzyscBank, BtnCzyscSkarb, BtnCzyscKasa})
        w->setEnabled(AktualnieZapis);
    LabUrlopLicz->setEnabled(AktualnieZapis && Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryUrlopWymiar"))->isVisible());
    LabImportPlac->setEnabled(AktualnieZapis && Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryImportPlac"))->isVisible());
    // A forbidden link stays visible but cannot be followed.
    LabAlarmDat->setEnabled(Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryAlarmDat"))->isEnabled());
    Akcja(QStringLiteral("AkcjaEdycjaTak"))->setChecked(AktualnieZapis);
    Akcja(QStringLiteral("AkcjaFiltrWarunki"))->setChecked(AktualnieFiltr);
    BtnDoFiltra->setEnabled(Akcja(QStringLiteral("AkcjaPoleWyczysc"))->isEnabled());
    CheckDoFiltra->setEnabled(!exDaneSet->Pusty());
    UstawTylkoOdczytKarty();
}

// Runs at every action update (every row change): it repaints only when
// the write mode or a lock changed.
void TKADforma::UstawTylkoOdczytKarty()
{
    const bool zablokowane = !AktualnieZapis || (Wiazania && Wiazania->Zablokowane()) || exDaneSet->TylkoDoOdczytu;
    const int stan = (zablokowane ? 1 : 0) | (Fodblokowane[0] ? 2 : 0) | (Fodblokowane[1] ? 4 : 0) |
                     (Fodblokowane[2] ? 8 : 0);
    if (stan == FstanKarty)
        return;
    FstanKarty = stan;
    const QColor info = KolorTylkoOdczyt();
    const QColor okno = KolorZapisu();
    for (auto it = Fkontrolki.cbegin(); it != Fkontrolki.cend(); ++it) {
        auto* e = qobject_cast<QLineEdit*>(it.value());
        if (!e)
            continue;
        const ::Pole* p = exDaneSet->ZnajdzPole(it.key());
        bool ro = zablokowane || !p || !p->JestDanych() || p->TylkoDoOdczytu;
        if (!ro && FtylkoKarta.contains(it.key())) {
            ro = true;
            for (int g = 0; g < 3; ++g)
                if (Fodblokowane[g] && FgrupyBlokad[g].contains(it.key()))
                    ro = false;
        }
        if (e->isReadOnly() != ro)
            e->setReadOnly(ro);
        const QColor& kolor = ro ? info : okno;
        if (e->palette().color(QPalette::Base) != kolor) {
            QPalette pal = e->palette();
            pal.setColor(QPalette::Base, kolor);
            e->setPalette(pal);
        }
    }
}

void TKADforma::WykonajAkcjeKadr(const QString& nazwa)
{
    const auto& haki = HakiAkcjiKadr();
    if (auto it = haki.find(nazwa); it != haki.end() && it->second) {
        it->second(*this);
        // The editors change what the pick lists offer.
        if (nazwa == QLatin1String("AkcjaKadryWydzialy") || nazwa == QLatin1String("AkcjaKadryRozwijalne"))
            UstawKonteksty();
        return;
    }
    if (nazwa == QLatin1String("AkcjaKadryRozwijalne")) {
        EdytujListyKontekstu(this);
        UstawKonteksty();
        return;
    }
    NiedostepnaAkcjaKadr(nazwa);
}

void TKADforma::NiedostepnaAkcjaKadr(const QString& nazwa)
{
    const QAction* a = Akcje_Kadry ? Akcje_Kadry->Akcja(nazwa) : nullptr;
    Komunikat(QStringLiteral("!Ta funkcja nie jest jeszcze dostępna:|\"") + TytulBezSkrotu(a ? a->text() : nazwa) +
              QLatin1Char('"'));
}

// ---------------------------------------------------------------- row change

void TKADforma::ZrodloDataChange()
{
    if (!ListBoxSkladniki || !exDaneSet->Aktywny())
        return;
    const QStringList linie = exDaneSet->Pusty() ? QStringList() : PodzielLinie(MK->PoleSkladnListBox()->Tekst());
    bool inne = ListBoxSkladniki->count() != linie.size();
    for (int i = 0; !inne && i < linie.size(); ++i)
        inne = ListBoxSkladniki->item(i)->text() != linie.at(i);
    if (inne) {
        ListBoxSkladniki->clear();
        ListBoxSkladniki->addItems(linie);
    }
    // Ticking the box here is no click: its handler does not run.
    const QSignalBlocker cisza(CheckDoFiltra);
    CheckDoFiltra->setChecked(!exDaneSet->Pusty() && MK->KadryCalcFiltr->Tekst() == QLatin1String("1"));
}

void TKADforma::StronyChange()
{
    const QString tytul = exStronice->tabText(exStronice->currentIndex());
    int temat = 4100;
    for (const auto& [strona, t] : kTematyStron)
        if (tytul == QString::fromUtf8(strona))
            temat = t;
    UstawTematPomocy(this, temat);
    // The person's title is framed over the card, not over the list or the notes.
    if (auto* panel = qobject_cast<QLabel*>(exPanTytuly))
        panel->setFrameShape(tytul == QLatin1String("   Spis   ") || tytul == QLatin1String(" Notatki ")
                                 ? QFrame::NoFrame
                                 : QFrame::StyledPanel);
}

void TKADforma::CheckDoFiltraClick()
{
    const QSignalBlocker cisza(CheckDoFiltra);
    if (exDaneSet->Pusty())
        return;
    MK->OdwrocZaznaczenie();
    exSiatka->viewport()->update();
    ZrodloDataChange();
}

// ----------------------------------------------------------- person number

void TKADforma::BtnNrPracClick()
{
    ZapiszZmianyLubPrzerwij();
    SprawdzLubPrzerwij(!exDaneSet->Pusty() && AktualnieZapis, QString());
    int maxID = 0, maxNR = 0, ile = 0;
    bool poKluczu = false, mozna = false;
    MK->StanNumeracji(maxID, maxNR, ile, poKluczu, mozna);
    const bool automat = maxID >= maxNR;
    const bool programowo = !automat && maxNR < LimitNumerowOsob;
    if (automat)
        SprawdzLubPrzerwij(
            PotwierdzAnuluj(QStringLiteral(
                "!Chcesz samodzielnie wpisać numer osoby - Uwaga:||Aktualnie numery te są przydzielane automatycznie.|Są "
                "kopiami numerów ID ( identyfikacji systemowej ),|co zapewnia PEŁNĄ ochronę przed DUBLOWANIEM       "
                "|nawet przy dodawaniu osób z kilku stanowisk sieci.||Czy mimo to, chcesz samodzielnie wpisać numer ?")),
            QString());
    else if (programowo)
        SprawdzLubPrzerwij(PotwierdzAnuluj(QStringLiteral("!Chcesz samodzielnie wpisać numer osoby - Uwaga:|Zwykle numery "
                                                          "te są przydzielane programowo.  ||Czy mimo to, chcesz "
                                                          "samodzielnie wpisać numer ?")),
                           QString());
    int numer = maxNR + 1;
    SprawdzLubPrzerwij(ZapytajNumer(numer, automat ? QStringLiteral("W okienku widnieje numer kolejny. Ale lepiej wpisać "
                                                                    "wolny numer po osobie usuniętej z kadr - bez utraty "
                                                                    "automatycznej numeracji")
                                                   : QStringLiteral("W okienku widnieje numer kolejny. ")),
                       QString());
    const int id = static_cast<int>(MK->KadryIDOSOBY->Calkowita());
    const QString zajety = QStringLiteral("Numeru nie można użyć - jest przypisany |do innej osoby w kadrach lub w archiwum");
    PlakatCzekaj(this, QStringLiteral("Czekaj trwa sprawdzanie numeru"));
    bool inna = false;
    try {
        inna = MK->NumerInnejOsoby(numer, id);
    } catch (...) {
        ZamknijPlakat();
        throw;
    }
    ZamknijPlakat();
    SprawdzLubPrzerwij(!inna, zajety);
    if (automat && numer > maxNR)
        SprawdzLubPrzerwij(PotwierdzAnuluj(QStringLiteral("!Po wpisaniu tego numeru utracisz | możliwość automatycznej "
                                                          "numeracji|          Czy wpisać ten numer ?")),
                           QString());
    // The test and the write hold the write lock together: another
    // workstation cannot take the number in between.
    Ttransakcja trans(MK->Baza());
    SprawdzLubPrzerwij(!MK->NumerInnejOsoby(numer, id), zajety);
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    MK->KadryNROSOBY->UstawCalkowita(numer);
    ZapiszZmiany();
    trans.Zatwierdz();
}

// ------------------------------------------------- periods and seniority

void TKADforma::PrzelaczBlokade(int grupa)
{
    if (grupa < 0 || grupa > 2)
        return;
    QToolButton* b = grupa == 0 ? BtnOkresyEdy : grupa == 1 ? BtnStazEdy : BtnUrlopEdy;
    if (!Fodblokowane[grupa]) {
        static const char* const plakaty[] = {
            "Te pola nie powinny być wypełniane, ale przesuwane przyciskiem strzałki, co zapewnia współpracę z tabelką "
            "stażu.  Wyjątek stanowi zapis inicjacyjny| |@TPola gotowe do zapisu| |",
            "Te pola nie powinny być wypełniane, ale obliczane automatycznie po zmianach w tabelce okresów pracy.  "
            "Wyjątek stanowi zapis inicjacyjny| |@TPola gotowe do zapisu| |",
            "To pole obsługuje zwykle menu \"Edycja - Aktualizacja wymiaru urlopu\".  Wyjątek stanowi zapis "
            "inicjacyjny. | |@TPole gotowe do zapisu| |",
        };
        PokazPlakat(this, b, QString::fromUtf8(plakaty[grupa]), 300, b->width() + 4, 0);
    }
    Fodblokowane[grupa] = !Fodblokowane[grupa];
    b->setChecked(Fodblokowane[grupa]);
    UstawTylkoOdczytKarty();
}

void TKADforma::BtnMoveOkresyClick()
{
    SprawdzLubPrzerwij(!exDaneSet->Pusty() && AktualnieZapis, QString());
    SprawdzLubPrzerwij(
        PotwierdzAnuluj(QStringLiteral("!Nastąpi przesunięcie okresów o jeden w dół, a ostatni|\"Starszy\" (jeśli istnieje) "
                                       "będzie dosumowany do ramki|stażu pracy do wiersza  \"Wcześniej w tej firmie\"||    "
                                       "               Czy wykonać operację ?")),
        QString());
    TrekordKadr R;
    MK->RkadryStandard(R);
    switch (R.MoveOkresyZatrud()) {
    case 0: break;
    case 1:
        Komunikat(QStringLiteral("Okres \"Aktualny\" jest pusty - nie można go przesunąć."));
        Przerwij();
    default:
        Komunikat(QStringLiteral("XW jednym z okresów brak daty - nie można wykonać przesuwania"));
        Przerwij();
    }
    MK->NotujStaz(R, false);
}

void TKADforma::BtnInfoStazClick()
{
    SprawdzLubPrzerwij(!exDaneSet->Pusty(), QString());
    TrekordKadr R;
    MK->RkadryStandard(R);
    int fl = 0, fm = 0, fd = 0, ol = 0, om = 0, od = 0;
    if (R.StazPracyWfirmie(DzisData, fl, fm, fd) == 2 || R.StazPracyOgolny(DzisData, ol, om, od) == 2) {
        Komunikat(QStringLiteral("XW jednym z okresów brak jednej z dat. Okres |może być: pusty lub musi zawierac obie daty. "
                                 "|(w \"Aktualny\" nie wymagana data zwolnienia) ||              Nie można wyliczyc stażu"));
        Przerwij();
    }
    PokazPlakat(this, BtnInfoStaz,
                QStringLiteral("@TWyliczone staże (Lat, mies, dni)|@H                    w tej firmie        sumaryczny|"
                               "                       %1, %2, %3            %4, %5, %6| |")
                    .arg(fl)
                    .arg(fm)
                    .arg(fd)
                    .arg(ol)
                    .arg(om)
                    .arg(od),
                300, BtnInfoStaz->width() + 4, 0);
}

// ------------------------------------------------- one person's leave

void TKADforma::LabUrlopLiczKlik()
{
    SprawdzLubPrzerwij(!exDaneSet->Pusty() && AktualnieZapis, QString());
    TrekordKadr stary;
    MK->RkadryStandard(stary);
    TrekordKadr R = stary;
    TDataSeryjna doKiedy = DzisData;
    if (Ustawiona(R.Zatrudniony) && !Ustawiona(R.Zwolniony))
        SprawdzLubPrzerwij(ZapytajDateKonca(doKiedy), QString());
    switch (R.WyliczWymiarUrlopu(doKiedy)) {
    case 0: break;
    case 1: SprawdzLubPrzerwij(false, QStringLiteral("XBłędny lub nie wpisany ułamek etatu")); break;
    case 2:
        SprawdzLubPrzerwij(false, QStringLiteral("XW jednym z okresów brak daty.  Okres może być pusty lub|musi zawierać "
                                                 "obie daty, z wyjątkiem okresu  \"Aktualny\",|w którym pustą datę "
                                                 "zwolnienia zastępuje data dzisiejsza"));
        break;
    default:
        Komunikat(QStringLiteral("Wymiar urlopu dla stażu poniżej roku nie jest wyliczany"));
        Przerwij();
    }
    const double nowy = UrlopBiezacyDni(R);
    const double byl = UrlopBiezacyDni(stary);
    if (ZaokraglijNieujemne(2, nowy) == ZaokraglijNieujemne(2, byl)) {
        Komunikat(QStringLiteral("Wyliczony wymiar jest zgodny z wpisanym"));
        Przerwij();
    }
    if (nowy < byl)
        SprawdzLubPrzerwij(PotwierdzAnuluj(QStringLiteral("Wyliczony wymiar jest mniejszy |od wpisanego i wynosi:  %1 "
                                                          "dni||            Czy wpisać go ?")
                                               .arg(QString::number(nowy, 'g', 15))),
                           QString());
    if (QWidget* pole = Kontrolka(QStringLiteral("UrlopDni")))
        PokazPlakat(this, pole, QStringLiteral("@H@TWpisano nowy wymiar urlopu| |"), 200, pole->width() + 4, 0);
    MK->NotujUrlop(R, false);
}

// ------------------------------------------------------ offices and drops

void TKADforma::BtnCzyscClick(int ktory)
{
    SprawdzLubPrzerwij(!exDaneSet->Pusty() && AktualnieZapis, QString());
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    if (ktory == 0)
        MK->KasujBank();
    else if (ktory == 1)
        MK->KasujSkarb();
    else
        MK->KasujKase();
}

void TKADforma::BtnSkarbClipClick()
{
    SprawdzLubPrzerwij(!exDaneSet->Pusty(), QString());
    if (TekstPola(QStringLiteral("SkarbSymbol")).trimmed().isEmpty()) {
        Komunikat(QStringLiteral("Nie przypisano urzędu skarbowego"));
        Przerwij();
    }
    TrekordKadr R;
    MK->RkadryRelacyjne(R);
    const TrekordSkarb& U = R.RRskarb;
    const QStringList opis = {U.Symbol, U.Nazwa, U.Wojew, U.Kod, U.Miasto, U.Ulica, U.Dom, U.Telefon, U.Email, U.WWW};
    QApplication::clipboard()->setText(opis.join(QStringLiteral("\r\n")));
    Komunikat(QStringLiteral("Opis urzędu został skopiowany do schowka"));
}

void TKADforma::BtnSkarbWwwClick()
{
    SprawdzLubPrzerwij(!exDaneSet->Pusty(), QString());
    if (TekstPola(QStringLiteral("SkarbSymbol")).trimmed().isEmpty()) {
        Komunikat(QStringLiteral("Nie przypisano urzędu skarbowego"));
        Przerwij();
    }
    TrekordKadr R;
    MK->RkadryRelacyjne(R);
    // The first of the stored addresses.
    const QString adres = R.RRskarb.WWW.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts).value(0);
    if (!OtworzAdresWww(adres))
        Komunikat(QStringLiteral("!Adres urzędu nie jest adresem strony internetowej:|") + adres);
}

bool TKADforma::PrzyjmijUpuszczenie(QWidget* cel, const QMimeData* dane, bool upusc)
{
    const int rodzaj = RodzajSejfuZMimeData(dane);
    const bool bank = cel == GrpBank;
    if (!AktualnieZapis || exDaneSet->Pusty() || rodzaj != (bank ? sejfBank : sejfUrzad))
        return false;
    if (!upusc)
        return true;
    activateWindow();
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    if (bank)
        MK->UstawBank(SejfBankowy.bnkSymbol);
    else
        MK->UstawSkarb(SejfSkarbowy.UsSymbol);
    return true;
}

void TKADforma::PoczatekPrzeciagania()
{
    T_matkaPlansz::PoczatekPrzeciagania();
    if (exDaneSet->Pusty())
        return;
    TrekordKadr R;
    MK->RkadryRelacyjne(R);
    SejfRodzaj = sejfOsoba;
    SejfOsobowy.Czysc();
    SejfOsobowy.sosNazwisko = R.Godnosc.nazwisko;
    SejfOsobowy.sosImie = R.Godnosc.imie;
    SejfOsobowy.sosDowod = R.Dowod;
    SejfOsobowy.sosNIP = R.Nip;
    SejfOsobowy.sosUlicaDom = R.UlicaDomScal(false);
    SejfOsobowy.sosKodMiast = R.KodMiastoScal(false);
    SejfOsobowy.sosBank = R.RRbank.Nazwa;
    SejfOsobowy.sosKonto = R.Konto;
}

// --------------------------------------------------------------- events

bool TKADforma::eventFilter(QObject* o, QEvent* e)
{
    if ((o == GrpBank || o == GrpSkarb) && GrpBank) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDropEvent*>(e);
            if (StrzezWynik(false, [&] { return PrzyjmijUpuszczenie(static_cast<QWidget*>(o), d->mimeData(), false); }))
                d->acceptProposedAction();
            else
                d->ignore();
            return true;
        }
        if (e->type() == QEvent::Drop) {
            auto* d = static_cast<QDropEvent*>(e);
            if (StrzezWynik(false, [&] { return PrzyjmijUpuszczenie(static_cast<QWidget*>(o), d->mimeData(), true); }))
                d->acceptProposedAction();
            Strzez([this] { UstawAkcje(); });
            return true;
        }
    }
    if (o == ListBoxSkladniki && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Strzez([this] { WykonajAkcjeKadr(QStringLiteral("AkcjaKadrySkladniki")); });
            return true;
        }
    }
    if (e->type() == QEvent::FocusIn)
        if (auto* edycja = qobject_cast<QLineEdit*>(o);
            edycja && (edycja == EdyPesel || edycja == EdyNip || edycja == EdyRachunek))
            Fprzed.insert(edycja, exDaneSet->PoleONazwie(edycja->objectName())->Tekst());
    return T_matkaPlansz::eventFilter(o, e);
}

void TKADforma::SprawdzNumer(QLineEdit* e)
{
    const QString numer = e->text();
    if (numer.isEmpty())
        return;
    QString komunikat;
    bool dobry;
    if (e == EdyRachunek) {
        dobry = SprawdzRachunek(numer, komunikat);
    } else if (e == EdyPesel) {
        // "Kobieta" ticked: a woman; not ticked: a man; undetermined: no test.
        const QString kobieta = exDaneSet->PoleONazwie(QStringLiteral("PanPani"))->Tekst().trimmed();
        const int plec = kobieta == QLatin1String("1") ? 0 : kobieta == QLatin1String("0") ? 1 : -1;
        dobry = SprawdzPesel(numer, plec, komunikat, exDaneSet->PoleONazwie(QStringLiteral("Urodzony"))->Data());
    } else {
        dobry = SprawdzNip(QString(numer).remove(QLatin1Char('-')), komunikat);
    }
    if (dobry)
        return;
    ::Pole* p = exDaneSet->PoleONazwie(e->objectName());
    const QString przed = Fprzed.value(e, p->Tekst());
    if (p->Tekst() != przed) {
        if (!exDaneSet->JestEdycja())
            exDaneSet->Edytuj();
        p->UstawTekst(przed);
    }
    e->setText(przed);
    Komunikat(QStringLiteral("X") + komunikat);
}
