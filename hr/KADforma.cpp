/*
 * The HR board window: a grid of persons on its first page and a card of tabbed pages whose edits
 * are bound to the fields of the HR data set (exDaneSet, the same set as MK->Kadry). PodlaczDane
 * builds the modules, the layout, the binder and then the pages, which must come in that order.
 * OtworzDane then opens the data. After every action UstawAkcje sets what is enabled and repaints
 * the read-only edits. Named actions go to the hooks that ZainstalujKadr registers, and a few are
 * built in. Posting a card first checks the PESEL, then fills empty fund obligation dates; a
 * deferred message names the dates that the database shows as written.
 */
#include "hr/KADforma.h"

#include "database/Firma.h"
#include "database/ModulCzas.h"
#include "database/ModulKadry.h"
#include "database/Transakcja.h"
#include "database/ZbiorPol.h"
#include "database/dostep/Pole.h"
#include "database/dostep/ZbiorDanych.h"
#include "dialogs/EdycjaWartosci.h"
#include "dialogs/Edytorek.h"
#include "dialogs/MojRichEdit.h"
#include "dialogs/Kontekst.h"
#include "dialogs/OknoCzekaj.h"
#include "dialogs/WiazaniaPol.h"
#include "domain/ParametryPlac.h"
#include "domain/TypyPlacy.h"
#include "domain/Uzytkownik.h"
#include "framework/core/Bledy.h"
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
#include "hr/FunduszeKadr.h"
#include "domain/ListyKodow.h"
#include "shell/HakiPlanszy.h"
#include "shell/ListyKontekstu.h"
#include "shell/SerwisReanimacji.h"
#include "shell/StronyPlanszy.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QScopeGuard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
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
// PoPokazaniu compares these names without regard to case when the grid's current column changes.
// KodDokum is listed as well, although it is not among the first five columns of kKolumny.
const char* const kKolumnyBezEdycji[] = {"NROSOBY", "CalcFiltr", "NAZWISKO", "IMIE", "Cecha", "KodDokum"};

// Filled through a pick list, a button or a tool, never typed.
const char* const kTylkoKarta[] = {
    "KodWykszt", "StanCywilny", "IDOSOBY", "NROSOBY", "Cudzoziemiec", "KodDokum", "Xznk2", "MiastoWies", "Wojewodz",
    "Z_Wojewodz", "JednOrg", "CharZatrud", "CzasPracy", "GrupaOsob", "ZatrPoprzed", "ZwolPoprzed", "ZatrStarszy",
    "ZwolStarszy", "StazPoprzLat", "StazPoprzMies", "StazPoprzDni", "StazFirmaLat", "StazFirmaMies", "StazFirmaDni",
    "TypWynagrodz", "UrlPoprzDni", "IDDZIALY", "SzkolenieTyp", "BadaniaTyp", "KodZglosz1", "KodZglosz2",
    "KodZglosz3", "KodWyrejEmeryt", "BankSymbol", "KasaSymbol",
};

// RozwinKontekst trims the picked text, so choosing this line writes an empty string and clears
// the field. UstawKonteksty puts it first in most lists, but not in the pay-type list (20) or the
// tax-relief list (21).
const QString kPusta = QStringLiteral("          "); // the blank line: clears the field
// A popup as wide as the edit it fills, measured when it opens.
constexpr int kSzerokoscEdycji = -1;
// Used only when the stored list "Okres_zatrudnienia" gives no lines. Its first entry becomes
// sNaCzasNieokreślony, the text that PoDodaniuRekordu hands to the module for each new person.
const char* const kOkresyDomyslne = "na czas nieokreślony|na czas określony|na okres próbny|na wykonanie pracy";
// The same list feeds both the permanent address (list 6) and the temporary address (list 7).
const char* const kWojewodztwa =
    "Dolnośląskie|Kujawsko-pomorskie|Lubelskie|Lubuskie|Łódzkie|Małopolskie|Mazowieckie|Opolskie|Podkarpackie|"
    "Podlaskie|Pomorskie|Śląskie|Świętokrzyskie|Warmińsko-mazurskie|Wielkopolskie|Zachodniopomorskie";
// The published occupation classification (Dz. U. 2018 poz. 227).
const char* const kAdresZawodow = "https://isap.sejm.gov.pl/isap.nsf/DocDetails.xsp?id=WDU20180000227";

// A date counts as set only when it is non-zero and RokDaty gives a year above zero;
// LabUrlopLiczKlik uses this to spot a current period that has no end yet.
bool Ustawiona(TDataSeryjna d) { return d != 0 && RokDaty(d) > 0; }

// Turns the "|" line separator of the texts in this file into real line breaks, for example "a|b"
// becomes "a\nb".
QString Linie(const QString& tekst) { return QString(tekst).replace(QLatin1Char('|'), QLatin1Char('\n')); }

// Lines of a text with CR LF, LF or CR breaks, empty ones dropped.
QStringList PodzielLinie(const QString& tekst)
{
    // CR LF is replaced before lone CR, so a CR LF pair gives one break rather than two. For
    // example "a\r\n\r\nb\rc" gives "a", "b", "c".
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList l;
    // Only the test trims: a kept line keeps its own leading and trailing spaces.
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
// This text describes what UzupelnijDatyFunduszy and ZawiadomODatachFunduszy do when a card is
// posted, so the two must be changed together.
const char* const kInfoZus =
    "@TWażne informacje| |Daty obowiązku i odroczenia składek na Fundusz Pracy i Fundusz|Gwarantowanych Świadczeń "
    "Pracowniczych są uwzględniane przez|wzorce list płac: składka nie jest naliczana przed datą "
    "obowiązku|ani do daty odroczenia.| |Zapis karty, który nadaje osobie obowiązkowe ubezpieczenie|emerytalne "
    "(albo tytuł 0110 0 0) z datą ubezpieczeń, gdy zapisana|karta go nie miała, wpisuje tę datę w puste daty "
    "obowiązku|funduszy bez odroczenia (nie osobie zwolnionej ze względu|na wiek) i podaje, które daty wpisał.|Osobie "
    "zwolnionej z opłacania składki wyczyść datę obowiązku|albo wpisz datę odroczenia. Wyczyszczona data zostaje "
    "pusta,|dopóki karta ma to ubezpieczenie; zapis, który je przywraca|(np. po wyczyszczeniu daty ubezpieczeń), "
    "wpisze ją znowu.| |";
const char* const kInfoBanki =
    "@TWyszukiwanie banków| |Otwórz spis banków przyciskiem \"Spis banków\" pod polami ramki,|znajdź bank "
    "i przeciągnij go myszką na ramkę \"Bank\" tej karty.| |";
const char* const kInfoUrzedy =
    "@TWyszukiwanie urzędów| |Otwórz spis urzędów przyciskiem \"Spis urzędów\" pod polami ramki,|znajdź urząd "
    "i przeciągnij go myszką na ramkę \"Urząd skarbowy\" tej karty.| |";

// Help topics of the pages by caption; any other page has the list's topic.
const std::pair<const char*, int> kTematyStron[] = {
    {"   Spis   ", 4100}, {"  Osoba  ", 4120}, {" Praca 1 ", 4150},  {" Praca 2 ", 4151},  {"   ZUS  ", 4160},
    {" Urzędy ", 4170},   {"  Adres  ", 4190}, {" Adres z. ", 4190}, {" Własne ", 4190}, {" Notatki ", 4190},
};

// The card's pages: one row per control, each named after its field.
using R = TrodzajKontrolki;
// Tab captions are also lookup keys. StronyChange matches them against kTematyStron, and it tests
// "   Spis   " and " Notatki " literally, so the spaces count.
constexpr const char* kOsoba = "  Osoba  ";
constexpr const char* kAdres = "  Adres  ";
constexpr const char* kAdresZ = " Adres z. ";
constexpr const char* kPraca1 = " Praca 1 ";
constexpr const char* kPraca2 = " Praca 2 ";
// " Praca 3 " has no entry in kTematyStron, so StronyChange leaves this page on the default topic,
// the same as the list's.
constexpr const char* kPraca3 = " Praca 3 ";
constexpr const char* kZus = "   ZUS  ";
constexpr const char* kUrzedy = " Urzędy ";
constexpr const char* kWlasne = " Własne ";
constexpr const char* kStaly = "Stały adres zamieszkania  –  eksportowany na dokumenty ";
constexpr const char* kTymczasowy = " Adres zamieszkania  tymczasowego  –  do kontaktów i korespondencji ";
constexpr const char* kOkresy = " Okres pracy w tej firmie ";
constexpr const char* kStaz = "Wcześniej staż pracy";
constexpr const char* kPpk = "Udział w PPK";
constexpr const char* kObow = " Ubezpieczenia obowiązkowe ";
constexpr const char* kDobr = " Ubezpieczenia dobrowolne ";
constexpr const char* kFundusze = " Składki na  F.Pracy  i  F.G.Ś.P.";
constexpr const char* kWlasneTekst = " Własne pola tekstowe";
constexpr const char* kWlasneLiczby = " Własne pola  dat i  liczbowe";
constexpr const char* kOdblokuj = " Udostępnij pole do edycji ";

// Each row names its page, its frame and its field. The number after R::Wybor matches the index
// UstawKonteksty fills: 6 is Wojewodz, 9 is JednOrg, the departments list. BudujStrony finds
// buttons by their names here (BtnNrPrac, LabUrlopLicz). ZawiadomODatachFunduszy takes the caption
// of a field from its row to name the fund dates.
const TpoleStrony kStronyKarty[] = {
    {kOsoba, "Osoba", "Imie2", R::Edycja, -1, nullptr, "Drugie Imię"},
    {kOsoba, "Osoba", "Ojciec", R::Edycja, -1, nullptr, "Imię ojca"},
    {kOsoba, "Osoba", "Matka", R::Edycja, -1, nullptr, "Imię matki"},
    {kOsoba, "Osoba", "Urodzony", R::Edycja, -1, nullptr, "Data urodz."},
    {kOsoba, "Osoba", "MsceUrodz", R::Edycja, -1, nullptr, "Miejsce urodz."},
    {kOsoba, "Osoba", "NazwRodowe", R::Edycja, -1, nullptr, "Nazw. rodowe"},
    {kOsoba, "Osoba", "StanCywilny", R::Wybor, 0, "BtnStanCyw", "Stan cywilny"},
    {kOsoba, "Osoba", "IDOSOBY", R::Edycja, -1, nullptr, "ID-system        Nr osoby"},
    {kOsoba, "Osoba", "NROSOBY"},
    {kOsoba, "Osoba", nullptr, R::Przycisk, -1, "BtnNrPrac", "Nr", nullptr, " Zmiana numeru osoby "},
    {kOsoba, "Osoba", "Obywatel", R::Edycja, -1, nullptr, "Obywatelstwo"},
    {kOsoba, "Osoba", "Cudzoziemiec", R::Wybor, 1, "BtnCudzozie", "Cudzoziemiec"},
    {kOsoba, "Osoba", "PanPani", R::Znacznik, -1, nullptr, "Kobieta"},
    {kOsoba, "Osoba", nullptr, R::Wlasna, -1, "CheckDoFiltra"},
    {kOsoba, "Osoba", nullptr, R::Guzik, -1, "BtnDoFiltra", "Akcje dla tego pola ...", nullptr,
     " Rozwija listę akcji dla pola:  \"Pole dla Filtra\"  "},
    {kOsoba, "Identyfikacja", "KodDokum", R::Wybor, 2, "BtnDokum", "Kod dokumentu"},
    {kOsoba, "Identyfikacja", nullptr, R::Informacja, -1, "LabInfo1", "Kod  dokumentu  dla ZUS", nullptr, kInfoKodDokum},
    {kOsoba, "Identyfikacja", "Pesel", R::Edycja, -1, nullptr, "PESEL"},
    {kOsoba, "Identyfikacja", "Dowod", R::Edycja, -1, nullptr, "Dowód osobisty"},
    {kOsoba, "Identyfikacja", "DowodWydal", R::Edycja, -1, nullptr, "Dowód wydał"},
    {kOsoba, "Identyfikacja", "Nip", R::Edycja, -1, nullptr, "NIP"},
    {kOsoba, "Identyfikacja", "Paszport", R::Edycja, -1, nullptr, "Paszport"},
    {kOsoba, "Identyfikacja", "Qtekst1", R::Edycja, -1, nullptr, "Zagraniczny numer identyfikacji podatnika"},
    {kOsoba, "Identyfikacja", "Xznk2", R::Wybor, 3, "BtnTypNrIdt", "Rodzaj numeru"},
    {kOsoba, "Identyfikacja", "Qtekst2", R::Edycja, -1, nullptr, "Kraj wydania"},
    {kOsoba, "Identyfikacja", "Xznk1", R::Znacznik, -1, nullptr, "NIE rezydent podatkowy"},
    {kOsoba, " Dane uzupełniające ", "KodZawodu", R::Wybor, 4, "BtnZawod", "Kod zawodu"},
    {kOsoba, " Dane uzupełniające ", "Zawod", R::Edycja, -1, nullptr, "Zawód"},
    {kOsoba, " Dane uzupełniające ", "KodWykszt", R::Wybor, 5, "BtnWykszt", "Kod wyksz- tałcenia"},

    {kAdres, kStaly, "Kraj"},
    {kAdres, kStaly, "Wojewodz", R::Wybor, 6, "BtnWoj"},
    {kAdres, kStaly, "Powiat"},
    {kAdres, kStaly, "Gmina"},
    {kAdres, kStaly, "Kod"},
    {kAdres, kStaly, "Miasto"},
    {kAdres, kStaly, "MiastoWies", R::Wybor, 8, "BtnMiasWies", "miasto lub wieś"},
    {kAdres, kStaly, "Ulica"},
    {kAdres, kStaly, "Dom"},
    {kAdres, kStaly, "Mieszk"},
    {kAdres, kStaly, "Poczta"},
    {kAdres, kStaly, "Skrytka"},
    {kAdres, kStaly, "Telefon"},
    {kAdres, kStaly, "Email"},
    {kAdres, kStaly, nullptr, R::Informacja, -1, "LabInfo2",
     "Czytaj o  inteligentnym \"scalaniu\" adresów  z  pustym  polem \"Ulica\" ( małe miejscowości i wsie ).", nullptr,
     kInfoScalanie},

    {kAdresZ, kTymczasowy, "Z_Kraj"},
    {kAdresZ, kTymczasowy, "Z_Wojewodz", R::Wybor, 7, "BtnWojZ"},
    {kAdresZ, kTymczasowy, "Z_Powiat"},
    {kAdresZ, kTymczasowy, "Z_Gmina"},
    {kAdresZ, kTymczasowy, "Z_Kod"},
    {kAdresZ, kTymczasowy, "Z_Miasto"},
    {kAdresZ, kTymczasowy, "Z_Ulica"},
    {kAdresZ, kTymczasowy, "Z_Dom"},
    {kAdresZ, kTymczasowy, "Z_Mieszk"},
    {kAdresZ, kTymczasowy, "Z_Poczta"},
    {kAdresZ, kTymczasowy, "Z_Skrytka"},
    {kAdresZ, kTymczasowy, "Z_Telefon"},
    {kAdresZ, kTymczasowy, "Z_Email"},
    {kAdresZ, kTymczasowy, "Z_AdresNaPit", R::Znacznik, -1, nullptr,
     "Użyj tego adresu na dokumentach  PIT  (zamiast adresu z karty \"Adres\")"},

    {kPraca1, " Ogólne ", "JednOrg", R::Wybor, 9, "BtnWydzial", "Dział, wydział"},
    {kPraca1, " Ogólne ", "CharZatrud", R::Wybor, 11, "BtnCharakt", "Charakter zatrudn."},
    {kPraca1, " Ogólne ", "CzasPracy", R::Wybor, 12, "BtnCzasPr", "Czas zatrudnienia"},
    {kPraca1, " Ogólne ", "GrupaOsob", R::Wybor, 10, "BtnGrupa", "Grupa"},
    {kPraca1, " Ogólne ", "Stanowisko", R::Edycja, -1, nullptr, "Stanowisko"},
    {kPraca1, " Ogólne ", "DataUmowy", R::Edycja, -1, nullptr, "Data końca - umowy okresowej"},
    {kPraca1, " Ogólne ", nullptr, R::Informacja, -1, "LabInfo3", "Informacje  o listach pomocniczych w tej ramce",
     nullptr, kInfoListy},
    {kPraca1, " Czas pracy ", "Etat", R::Edycja, -1, nullptr, "Ułamek etatu"},
    {kPraca1, " Czas pracy ", "NormaCPgodz", R::Edycja, -1, nullptr, "Dobowa norma czasu pracy"},
    {kPraca1, " Czas pracy ", "NormaCPminut"},
    {kPraca1, kOkresy, "Zatrudniony", R::Edycja, -1, nullptr, "AKTUALNY"},
    {kPraca1, kOkresy, "Zwolniony"},
    {kPraca1, kOkresy, "ZatrPoprzed", R::Edycja, -1, nullptr, "Poprzedni"},
    {kPraca1, kOkresy, "ZwolPoprzed"},
    {kPraca1, kOkresy, "ZatrStarszy", R::Edycja, -1, nullptr, "Starszy"},
    {kPraca1, kOkresy, "ZwolStarszy"},
    {kPraca1, kOkresy, nullptr, R::Przycisk, -1, "BtnOkresyEdy", "Odblokuj", nullptr, kOdblokuj},
    {kPraca1, kOkresy, nullptr, R::Przycisk, -1, "BtnMoveOkresy", "↓", nullptr, " Przesuń okresy o 1 do dołu "},
    {kPraca1, kOkresy, nullptr, R::Przycisk, -1, "BtnInfoStaz", "i"},
    {kPraca1, kOkresy, nullptr, R::Informacja, -1, "LabInfo4", "Info - przesuwanie pól - współpraca z ramką stażu pracy",
     nullptr, kInfoOkresy},
    {kPraca1, kStaz, "StazPoprzLat", R::Edycja, -1, nullptr, "W poprzednich firmach plus okres nauki i służby wojsk."},
    {kPraca1, kStaz, "StazPoprzMies"},
    {kPraca1, kStaz, "StazPoprzDni"},
    {kPraca1, kStaz, "StazFirmaLat", R::Edycja, -1, nullptr, "Wcześniej w tej firmie"},
    {kPraca1, kStaz, "StazFirmaMies"},
    {kPraca1, kStaz, "StazFirmaDni"},
    {kPraca1, kStaz, nullptr, R::Przycisk, -1, "BtnStazEdy", "Odblokuj", nullptr, kOdblokuj},
    {kPraca1, " Praca w szczególnych warunkach ", "KodPwsw", R::Wybor, 13, "BtnSzczeg", "Kod pracy"},
    {kPraca1, " Praca w szczególnych warunkach ", "Pwsw_Od", R::Edycja, -1, nullptr, "Okres od – do"},
    {kPraca1, " Praca w szczególnych warunkach ", "Pwsw_Do"},

    {kPraca2, " Płaca ", "TypWynagrodz", R::Wybor, 20, "BtnTypPlacy", "TYP"},
    {kPraca2, " Płaca ", "WynagrStawka", R::Edycja, -1, nullptr, "Wynagrodz. albo stawka"},
    {kPraca2, " Płaca ", "DataPrzeszereg", R::Edycja, -1, nullptr, "data przeszeregowania"},
    {kPraca2, " Płaca ", "WynPrzPrzeszer", R::Edycja, -1, nullptr, "przed przeszeregowaniem"},
    {kPraca2, " Płaca ", nullptr, R::Wlasna, -1, "ListBoxSkladniki", "  Symbol            Wartość"},
    {kPraca2, " Płaca ", nullptr, R::Informacja, -1, "LabInfo5", "Pomoc do importu płac"},
    {kPraca2, " Urlop ", "UrlopDni", R::Edycja, -1, nullptr, "Aktualny wymiar urlopu w dniach"},
    {kPraca2, " Urlop ", "UrlPoprzDni", R::Edycja, -1, nullptr, "Wymiar urlopu w poprzednim roku"},
    {kPraca2, " Urlop ", nullptr, R::Przycisk, -1, "BtnUrlopEdy", "Odblokuj", nullptr, kOdblokuj},
    {kPraca2, " Urlop ", nullptr, R::Informacja, -1, "LabUrlopLicz", "Przelicz wymiar urlopu wg stażu"},
    {kPraca2, " Urlop ", nullptr, R::Informacja, -1, "LabImportPlac", "Importuj  dane z listy płacowej"},
    {kPraca2, " Urlop ", nullptr, R::Informacja, -1, "LabInfo6", "Pomoc dla tej ramki", nullptr, kInfoUrlop},
    {kPraca2, kPpk, "Zintflo2"},
    {kPraca2, kPpk, "Zintflo3"},
    {kPraca2, kPpk, "Zintflo4"},
    {kPraca2, kPpk, "Zintflo5"},
    {kPraca2, kPpk, "Ydata4"},
    {kPraca2, kPpk, "Ydata5"},
    {kPraca2, kPpk, "RodzajKosztow"},
    {kPraca2, " Zwolnienia i ulgi ", "Xznk3", R::Znacznik, -1, nullptr, "Aktywne zwolnienie z podatku dla osób do 26 lat"},
    {kPraca2, " Zwolnienia i ulgi ", "IDDZIALY", R::Wybor, 21, "BtnUlgaInna", "Inne zwolnienie"},

    {kPraca3, " Inne ", "ZajecieWynagr", R::Edycja, -1, nullptr, "Informacja o zajęciu wynagrodzenia"},
    {kPraca3, " Ostatnie szkolenie ", "SzkolenieTyp", R::Wybor, 19, "BtnSzkolTyp"},
    {kPraca3, " Ostatnie szkolenie ", "SzkolenieData"},
    {kPraca3, " Ostatnie szkolenie ", "SzkolenieNast"},
    {kPraca3, " Ostatnie szkolenie ", "SzkolenieOpis"},
    {kPraca3, " Ostatnie badania", "BadaniaTyp", R::Wybor, 18, "BtnBadanTyp"},
    {kPraca3, " Ostatnie badania", "BadaniaData"},
    {kPraca3, " Ostatnie badania", "BadaniaNast", R::Edycja, -1, nullptr, "Ważne do"},
    {kPraca3, " Ostatnie badania", "BadaniaOpis"},
    {kPraca3, "", nullptr, R::Informacja, -1, "LabAlarmDat", "\"Szukaj – Znajdź upływające terminy dla dat\""},

    {kZus, "Tytuł ubezpieczenia", "KodZglosz1", R::Wybor, 14, "BtnUbezp1"},
    {kZus, "Tytuł ubezpieczenia", "KodZglosz2", R::Wybor, 15, "BtnUbezp2"},
    {kZus, "Tytuł ubezpieczenia", "KodZglosz3", R::Wybor, 16, "BtnUbezp3"},
    {kZus, kObow, "ObowUemeryt", R::Znacznik},
    {kZus, kObow, "ObowUrentow", R::Znacznik},
    {kZus, kObow, "ObowUchorob", R::Znacznik},
    {kZus, kObow, "ObowUwypadk", R::Znacznik},
    {kZus, kObow, "DataObowUspole"},
    {kZus, kObow, "DataObowUzdrow"},
    {kZus, kDobr, "DobrUemeryt", R::Znacznik},
    {kZus, kDobr, "DobrUrentow", R::Znacznik},
    {kZus, kDobr, "DobrUchorob", R::Znacznik},
    {kZus, kDobr, "DataDobrUemeryt"},
    {kZus, kDobr, "DataDobrUrentow"},
    {kZus, kDobr, "DataDobrUchorob"},
    {kZus, kDobr, "DataDobrUzdrowo"},
    {kZus, " Wyrejestrowanie z ubezpieczeń ", "KodWyrejEmeryt", R::Wybor, 17, "BtnWyrej1", "Kod"},
    {kZus, " Wyrejestrowanie z ubezpieczeń ", "DataWyrejEmeryt", R::Edycja, -1, nullptr, "data"},
    {kZus, kFundusze, "DataObowFpracy", R::Edycja, -1, nullptr, "F.Pracy – data obowiązku"},
    {kZus, kFundusze, "DataOdroFpracy", R::Edycja, -1, nullptr, "F.Pracy – odroczono do"},
    {kZus, kFundusze, "DataObowFGSP", R::Edycja, -1, nullptr, "F.G.Ś.P. – data obowiązku"},
    {kZus, kFundusze, "DataOdroFGSP", R::Edycja, -1, nullptr, "F.G.Ś.P. – odroczono do"},
    {kZus, kFundusze, nullptr, R::Informacja, -1, "LabInfo7", "Ważne informacje", nullptr, kInfoZus},
    {kZus, " Składka na F.E.P.", "DataObowFEP"},

    {kUrzedy, "Bank", "BankNazwa", R::Edycja, -1, nullptr, "Bank"},
    {kUrzedy, "Bank", "BankSymbol"},
    {kUrzedy, "Bank", "Konto", R::Edycja, -1, nullptr, "Rachunek"},
    {kUrzedy, "Bank", nullptr, R::Guzik, -1, "BtnCzyscBank", "Wyczyść to pole"},
    {kUrzedy, "Bank", nullptr, R::Guzik, -1, "BtnSpisBanki", "Spis banków"},
    {kUrzedy, "Bank", nullptr, R::Informacja, -1, "LabInfo8", "Informacje o wypełnianiu pól opisu banku"},
    {kUrzedy, "Bank", nullptr, R::Informacja, -1, "LabInfo9",
     "Jak można łatwo  wyszukiwać i  wprowadzać  banki  do tego pola", nullptr, kInfoBanki},
    {kUrzedy, "Urząd skarbowy", "SkarbNazwa", R::Edycja, -1, nullptr, "Urząd skarbowy"},
    {kUrzedy, "Urząd skarbowy", "SkarbSymbol"},
    {kUrzedy, "Urząd skarbowy", nullptr, R::Guzik, -1, "BtnCzyscSkarb", "Wyczyść to pole"},
    {kUrzedy, "Urząd skarbowy", nullptr, R::Guzik, -1, "BtnSkarbWww", "Urząd w Internecie"},
    {kUrzedy, "Urząd skarbowy", nullptr, R::Guzik, -1, "BtnSkarbClip", "Kopiuj do schowka"},
    {kUrzedy, "Urząd skarbowy", nullptr, R::Guzik, -1, "BtnSpisSkarb", "Spis urzędów"},
    {kUrzedy, "Urząd skarbowy", nullptr, R::Informacja, -1, "LabInfo10",
     "Jak można łatwo  wyszukiwać i  wprowadzać  urzędy do tego pola", nullptr, kInfoUrzedy},
    {kUrzedy, " Narodowy Fundusz Zdrowia ", "KasaNazwa", R::Edycja, -1, nullptr, "Oddziały wojewódzkie NFZ"},
    {kUrzedy, " Narodowy Fundusz Zdrowia ", "KasaSymbol"},
    {kUrzedy, " Narodowy Fundusz Zdrowia ", nullptr, R::Guzik, -1, "BtnCzyscKasa", "Wyczyść to pole"},

    // Their captions are the firm's own names of the fields (Lab_wd).
    {kWlasne, kWlasneTekst, "WlasneDane1", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneTekst, "WlasneDane2", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneTekst, "WlasneDane3", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneTekst, "WlasneDane4", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneTekst, "WlasneDane5", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneTekst, "WlasneDane6", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneTekst, "WlasneDane7", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneTekst, "WlasneDane8", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneTekst, "WlasneDane9", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneTekst, "WlasneDane10", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneLiczby, "WlasneData1", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneLiczby, "WlasneData2", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneLiczby, "WlasneData3", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneLiczby, "WlasneData4", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneLiczby, "WlasneData5", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneLiczby, "WlasneData6", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneLiczby, "WlasneData7", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneLiczby, "WlasneData8", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneLiczby, "WlasneCyfry1", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneLiczby, "WlasneCyfry2", R::Edycja, -1, nullptr, "-"},
    {kWlasne, kWlasneLiczby, nullptr, R::Informacja, -1, "LabInfo11", "menu:  \"Ustawienia – Własne nazwy pól\""},

    {" Notatki ", "", "Notes", R::Notatki},
};
// The fields of the firm's own names, in the order of Lab_wd.
const char* const kWlasnePola[] = {"WlasneDane1", "WlasneDane2", "WlasneDane3", "WlasneDane4", "WlasneDane5",
                                   "WlasneDane6", "WlasneDane7", "WlasneDane8", "WlasneDane9", "WlasneDane10",
                                   "WlasneData1", "WlasneData2", "WlasneData3", "WlasneData4", "WlasneData5",
                                   "WlasneData6", "WlasneData7", "WlasneData8", "WlasneCyfry1", "WlasneCyfry2"};

} // namespace

// The constructor fills only tables and the dialog hooks; widgets and data come later, in
// PodlaczDane.
TKADforma::TKADforma(QWidget* rodzic) : T_matkaPlansz(rodzic), DefinicjeKontekstu(IleKontekstow)
{
    for (const char* p : kTylkoKarta)
        FtylkoKarta.insert(QString::fromLatin1(p));
    // Groups 0, 1 and 2 belong to the lock buttons BtnOkresyEdy, BtnStazEdy and BtnUrlopEdy in
    // PrzelaczBlokade. Every name here is also in kTylkoKarta, so these fields stay read-only
    // until their group is unlocked.
    FgrupyBlokad[0] = {QStringLiteral("ZatrPoprzed"), QStringLiteral("ZwolPoprzed"), QStringLiteral("ZatrStarszy"),
                       QStringLiteral("ZwolStarszy")};
    FgrupyBlokad[1] = {QStringLiteral("StazPoprzLat"), QStringLiteral("StazPoprzMies"), QStringLiteral("StazPoprzDni"),
                       QStringLiteral("StazFirmaLat"), QStringLiteral("StazFirmaMies"), QStringLiteral("StazFirmaDni")};
    FgrupyBlokad[2] = {QStringLiteral("UrlPoprzDni")};
    // BtnNrPracClick asks for the number through this member, with 1 and 99999 passed on as the
    // limits.
    ZapytajNumer = [this](int& numer, const QString& komentarz) {
        return EdytujLiczbe(this, QStringLiteral("Wpisz nr osoby"), komentarz, 0, 5, numer, 1, 99999);
    };
    // LabUrlopLiczKlik calls this for a current period with no end date. The date the clerk
    // confirms replaces today's date in the leave calculation.
    ZapytajDateKonca = [this](TDataSeryjna& data) {
        return EdytujDate(this, QStringLiteral("Wpisz datę"),
                          QStringLiteral("Okres zatrudnienia nie jest zakończony,|wpisz datę końcową dla obliczenia "
                                         "stażu"),
                          0, data, 0, 0);
    };
    // The code list starts from what the edit now holds, and the chosen code comes back in kod;
    // the description WybierzKontekst returns in opis is dropped.
    WybierzZListy = [this](const TdefKontekstKadr& d, QString& kod) {
        QString opis;
        kod = d.OknoEdy ? d.OknoEdy->text() : QString();
        return WybierzKontekst(this, d.Spis, d.Lkod, d.szer, d.wys, d.Hfont, d.Nadawca, opis, kod);
    };
}

// Removes the listener that PodlaczDane registered on the data set. The test on FsluchaczKarty
// keeps a board whose data were never attached from removing anything.
TKADforma::~TKADforma()
{
    if (MK && MK->Kadry && FsluchaczKarty >= 0)
        MK->Kadry->UsunSluchacza(FsluchaczKarty);
}

// Stays null until PodlaczDane has created the binder.
QWidget* TKADforma::Kontrolka(const QString& pole) const { return Wiazania ? Wiazania->Kontrolka(pole) : nullptr; }

// UstawTylkoOdczytKarty paints read-only edits in the tooltip colour and writable ones in the
// normal input colour, both from the application palette.
QColor TKADforma::KolorTylkoOdczyt() { return QApplication::palette().color(QPalette::ToolTipBase); }
QColor TKADforma::KolorZapisu() { return QApplication::palette().color(QPalette::Base); }

// The field pointer is used without a check, so callers pass names that exist in the data set.
QString TKADforma::TekstPola(const QString& nazwa) const { return exDaneSet->PoleONazwie(nazwa)->Tekst(); }

// ------------------------------------------------------------------ the pages

std::span<const TpoleStrony> TKADforma::TabelaStron() { return kStronyKarty; }

// Builds the card pages from kStronyKarty and then wires every button, link and pick list that the
// page builder returned by name. It needs the binder, because the Kontrolka calls here go through
// Wiazania.
void TKADforma::BudujStrony()
{
    // The builder asks this callback for each R::Wlasna row. The table has two: CheckDoFiltra gets
    // the check box, and the other row, ListBoxSkladniki, gets the list of pay components.
    const TstronyZbudowane z = BudujStronyKarty(kStronyKarty, TukladStron::Ramki, [this](const TpoleStrony& w) -> QWidget* {
        if (qstrcmp(w.przycisk, "CheckDoFiltra") == 0)
            return CheckDoFiltra = new QCheckBox(QStringLiteral(" Pole dla FILTRA"));
        ListBoxSkladniki = new QListWidget;
        // The filter lets Enter on the list open the components action, as eventFilter shows.
        ListBoxSkladniki->installEventFilter(this);
        // The component list keeps its own background under every style.
        QPalette tlo = ListBoxSkladniki->palette();
        tlo.setColor(QPalette::Base, KolorPastelInfoBis1());
        ListBoxSkladniki->setPalette(tlo);
        return ListBoxSkladniki;
    });
    // Each lookup is null when no button has that name or its type differs, and the code below
    // uses the result directly; renamed rows must stay in step.
    const auto przycisk = [&z](const char* nazwa) { return z.Przyciski.value(QString::fromLatin1(nazwa)); };
    const auto narzedzie = [&](const char* nazwa) { return qobject_cast<QToolButton*>(przycisk(nazwa)); };
    const auto guzik = [&](const char* nazwa) { return qobject_cast<QPushButton*>(przycisk(nazwa)); };
    const auto edycja = [this](const char* pole) { return qobject_cast<QLineEdit*>(Kontrolka(QString::fromLatin1(pole))); };
    BtnNrPrac = narzedzie("BtnNrPrac");
    BtnOkresyEdy = narzedzie("BtnOkresyEdy");
    BtnMoveOkresy = narzedzie("BtnMoveOkresy");
    BtnInfoStaz = narzedzie("BtnInfoStaz");
    BtnStazEdy = narzedzie("BtnStazEdy");
    BtnUrlopEdy = narzedzie("BtnUrlopEdy");
    // The checked state shows which lock group is open. PrzelaczBlokade sets it together with
    // Fodblokowane.
    for (QToolButton* b : {BtnOkresyEdy, BtnStazEdy, BtnUrlopEdy})
        b->setCheckable(true);
    BtnDoFiltra = guzik("BtnDoFiltra");
    BtnCzyscBank = guzik("BtnCzyscBank");
    BtnSpisBanki = guzik("BtnSpisBanki");
    BtnCzyscSkarb = guzik("BtnCzyscSkarb");
    BtnSkarbWww = guzik("BtnSkarbWww");
    BtnSkarbClip = guzik("BtnSkarbClip");
    BtnSpisSkarb = guzik("BtnSpisSkarb");
    BtnCzyscKasa = guzik("BtnCzyscKasa");
    EdyUrodzony = edycja("Urodzony");
    EdyPesel = edycja("Pesel");
    EdyNip = edycja("Nip");
    EdyRachunek = edycja("Konto");
    ChkKobieta = qobject_cast<QCheckBox*>(Kontrolka(QStringLiteral("PanPani")));

    // The pick lists and their buttons.
    for (size_t i = 0; i < z.PrzyciskiList.size(); ++i) {
        // The builder's pick buttons and edits come as parallel vectors. Entry i of
        // DefinicjeKontekstu keeps both, and UstawKonteksty later adds only the list texts, so it
        // must not reorder entries.
        TdefKontekstKadr& d = DefinicjeKontekstu[i];
        d.Nadawca = z.PrzyciskiList[i];
        d.OknoEdy = z.EdycjeList[i];
        const int indeks = static_cast<int>(i);
        // The click first opens the list and then refreshes the actions, in two separate Strzez
        // calls.
        connect(d.Nadawca, &QToolButton::clicked, this, [this, indeks] {
            Strzez([this, indeks] { RozwinKontekst(indeks); });
            Strzez([this] { UstawAkcje(); });
        });
    }

    // The links: a poster, a help topic or an action.
    QHash<QString, std::function<void(QLabel*)>> akcje = {
        {QStringLiteral("LabInfo5"), [](QLabel*) { PokazPomoc(4440); }},
        {QStringLiteral("LabInfo8"), [this](QLabel*) { PokazPomoc(TematPomocy(this)); }},
        {QStringLiteral("LabInfo11"), [this](QLabel*) { WykonajAkcjeKadr(QStringLiteral("AkcjaKadryWlasnePola")); }},
    };
    // A row with a tooltip text shows it as a poster, 420 wide, just right of the label. Otherwise
    // the label's object name picks an action from the hash. Labels with neither (LabUrlopLicz,
    // LabImportPlac, LabAlarmDat) are wired by name further down.
    for (const auto& [etykieta, w] : z.Informacje) {
        QLabel* l = etykieta;
        if (w->podpowiedz) {
            const char* tekst = w->podpowiedz;
            connect(l, &QLabel::linkActivated, this, [this, l, tekst] {
                Strzez([this, l, tekst] { PokazPlakat(this, l, QString::fromUtf8(tekst), 420, l->width() + 4, 0); });
            });
        } else if (auto f = akcje.value(l->objectName())) {
            connect(l, &QLabel::linkActivated, this, [l, f] { Strzez([l, f] { f(l); }); });
        }
    }
    // The three action links are found among all child labels by object name, because the
    // builder's Informacje list holds them without an action.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName() == QLatin1String("LabUrlopLicz"))
            LabUrlopLicz = l;
        else if (l->objectName() == QLatin1String("LabImportPlac"))
            LabImportPlac = l;
        else if (l->objectName() == QLatin1String("LabAlarmDat"))
            LabAlarmDat = l;

    // The captions of the firm's own fields.
    for (int n = 1; n <= 20; ++n) {
        QWidget* e = Kontrolka(QString::fromLatin1(kWlasnePola[n - 1]));
        Lab_wd[n] = EtykietaKontrolki(e);
        Lab_wd[n]->setObjectName(QStringLiteral("Lab_wd%1").arg(n));
    }

    // Banks and tax offices are dropped on their frames.
    GrpBank = qobject_cast<QGroupBox*>(Kontrolka(QStringLiteral("BankNazwa"))->parentWidget());
    GrpSkarb = qobject_cast<QGroupBox*>(Kontrolka(QStringLiteral("SkarbNazwa"))->parentWidget());
    for (QGroupBox* g : {GrpBank, GrpSkarb}) {
        g->setAcceptDrops(true);
        g->installEventFilter(this);
        // The group's edits pass a drag on to the group.
        for (QLineEdit* e : g->findChildren<QLineEdit*>())
            e->setAcceptDrops(false);
    }

    // Wraps a signal so the handler runs under Strzez and the actions are refreshed afterwards, as
    // the pick-list buttons above are.
    const auto strzez = [this](auto* nadawca, auto sygnal, std::function<void()> f) {
        connect(nadawca, sygnal, this, [this, f] {
            Strzez(f);
            Strzez([this] { UstawAkcje(); });
        });
    };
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
    // The menu holds the three PDF-field actions that PodlaczDane added, and it opens just under
    // the button.
    strzez(BtnDoFiltra, &QPushButton::clicked,
           [this] { exPopPDF->popup(BtnDoFiltra->mapToGlobal(QPoint(0, BtnDoFiltra->height()))); });
    strzez(BtnCzyscBank, &QPushButton::clicked, [this] { BtnCzyscClick(0); });
    strzez(BtnCzyscSkarb, &QPushButton::clicked, [this] { BtnCzyscClick(1); });
    strzez(BtnCzyscKasa, &QPushButton::clicked, [this] { BtnCzyscClick(2); });
    strzez(BtnSkarbClip, &QPushButton::clicked, [this] { BtnSkarbClipClick(); });
    strzez(BtnSkarbWww, &QPushButton::clicked, [this] { BtnSkarbWwwClick(); });
    // The reference-list windows belong to the main window.
    strzez(BtnSpisBanki, &QPushButton::clicked, [] {
        // Centrala can be null, and then the button does nothing.
        if (Centrala)
            Centrala->WykonajAkcje(QStringLiteral("ACbanki"));
    });
    strzez(BtnSpisSkarb, &QPushButton::clicked, [] {
        if (Centrala)
            Centrala->WykonajAkcje(QStringLiteral("ACurzedy"));
    });
    // A click on any component opens the whole component editor for the current person, as Enter
    // does.
    connect(ListBoxSkladniki, &QListWidget::itemClicked, this,
            [this] { Strzez([this] { WykonajAkcjeKadr(QStringLiteral("AkcjaKadrySkladniki")); }); });
}

// ------------------------------------------------------------------ creation

void TKADforma::PodlaczDane()
{
    // MK serves the board, and MKzapas is a second, spare module that bulk tools reach through
    // ParamZapas. Both get the firm's own field titles, so field captions agree in either.
    MK = new TModulKadry(this, TModKadryPrv::tkCREATE_FULL, BazaFirmy(), Firma().Instalacja().BazaTechniczna().Baza(), Firma().Uzytkownik());
    MKzapas = new TModulKadry(this, TModKadryPrv::tkCreate, BazaFirmy(), Firma().Instalacja().BazaTechniczna().Baza(), Firma().Uzytkownik());
    MK->UstawTytulyWlasnychPol(Firma().WlasnePolaKadr());
    MKzapas->UstawTytulyWlasnychPol(Firma().WlasnePolaKadr());
    // The working-time module, passed to the calendar and time tools by the hooks in
    // ZainstalujKadr.
    MCP = new TModulCzas(this, BazaFirmy(), Firma().Uzytkownik());
    exModulik = std::make_unique<TmodulPlanszyKadry>(*MK, MK->OpisyPol);
    // exDaneSet and MK->Kadry are the same data set; the board's field accessors all go through
    // exDaneSet.
    exDaneSet = MK->Kadry;

    // The top row holds the title panel, which stretches, the search box and the previous and next
    // arrows, above the tabbed pages.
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

    // The grid is the first tab. Its caption "   Spis   " is what StronyChange compares, so the
    // spaces must stay.
    exSiatka = new TmojeGrid;
    exSiatka->setObjectName(QStringLiteral("Grid"));
    exStronice->addTab(exSiatka, QStringLiteral("   Spis   "));
    exSiatka->UstawZrodlo(MK->Kadry);
    exSiatka->UstawKolumny(KolumnySiatki(kKolumny));

    // The binder must exist before BudujStrony, since every control lookup there goes through it.
    Wiazania = new TwiazaniaPol(MK->Kadry, this);
    // The title panel names the current person.
    Wiazania->Dodaj(exPanTytuly, QStringLiteral("OpisOsoby"));
    BudujStrony();

    // After the binder's own handler, so the check sees the field as written.
    for (QLineEdit* e : {EdyPesel, EdyNip, EdyRachunek}) {
        // The filter records the field's value on focus-in (Fprzed in eventFilter), and
        // SprawdzNumer restores that value when the number is refused.
        e->installEventFilter(this);
        PolaczStrzezone(e, &QLineEdit::editingFinished, this, [this, e] { SprawdzNumer(e); });
    }
    // A refused tax-office symbol gives way to the stored one.
    if (auto* e = qobject_cast<QLineEdit*>(Kontrolka(QStringLiteral("SkarbSymbol"))))
        PolaczStrzezone(e, &QLineEdit::editingFinished, this, [this, e] {
            // Whatever the edit shows, the stored symbol wins once editing ends, so a value the
            // data set did not take disappears from the edit.
            const QString zapisany = exDaneSet->PoleONazwie(QStringLiteral("SkarbSymbol"))->Tekst();
            if (e->text() != zapisany) {
                e->setText(zapisany);
                e->setModified(false);
            }
        });
    // The snapshot at edit start tells UzupelnijDatyFunduszy whether the card already had the
    // insurance; a non-zero date means it did.
    exDaneSet->PrzedEdycja = [this](ZbiorDanych&) { FfunduszePrzedEdycja = DataFunduszyKarty(); };
    // Runs before each post of the card; an exception from the PESEL check stops the post.
    exDaneSet->PrzedZapisem = [this](ZbiorDanych&) { PrzedZapisemKarty(); };
    exDaneSet->PoZapisie = [this](ZbiorDanych&) { PoZapisieKarty(); };
    // Any change of data other than a change of state refreshes the components list and the filter
    // check box for the current row.
    FsluchaczKarty = exDaneSet->DodajSluchacza([this](TzdarzenieZbioru z) {
        if (z != TzdarzenieZbioru::ZmianaStanu)
            Strzez([this] { ZrodloDataChange(); });
        else if (!exDaneSet->JestEdycja())
            FfunduszeWpisywane = {}; // stored (taken after the post) or cancelled
    });
    connect(exStronice, &QTabWidget::currentChanged, this, [this] { Strzez([this] { StronyChange(); }); });
    // Each named action from the HR action set runs through WykonajAkcjeKadr and is followed by an
    // action refresh.
    Akcje_Kadry = new TakcjeKadry(this, [this](const QString& n) {
        Strzez([this, n] { WykonajAkcjeKadr(n); });
        Strzez([this] { UstawAkcje(); });
    });

    // What the board starts with.
    sNaCzasNieokreślony.clear();
    FtytulWykazNiezdol.clear();
    // After the grid tab was added the index is already 0, so this emits no currentChanged.
    exStronice->setCurrentIndex(0);
    // StronyChange is called directly because setCurrentIndex(0) sent no signal, and the first
    // page still needs its help topic and title frame.
    StronyChange();
    for (int i = 1; i <= TwlasnePolaKadr::ileWpk; ++i)
        if (Lab_wd[i])
            Lab_wd[i]->setText(Firma().WlasnePolaKadr().TytAktual(i));
    // Fills the list texts of the definitions; the buttons and edits were stored in them by
    // BudujStrony.
    UstawKonteksty();
    // The archive board hides the HR actions listed for the archive and disables them as well, so
    // a shortcut cannot start them.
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
    ZapisDozwolony = Firma().Uzytkownik().PrawoZapisuKadr(true);
    // 2 opens the archive and 1 the current staff. The spare module gets the same scope, so tools
    // see the same persons.
    const int zakres = ToPlanszaArchiwum ? 2 : 1;
    MK->ParametryOtwarciaKadr(zakres);
    // The spare module is only parameterised here. ParamZapas opens it when a tool first needs it.
    MKzapas->ParametryOtwarciaKadr(zakres);
    // MK opens writable only with the write right, and ZrodloDataChange then fills the components
    // list for the first row.
    MK->OtworzKadry(ZapisDozwolony);
    ZrodloDataChange();
}

// After the base's own column handler: the identity and document-code
// columns are never typed in.
void TKADforma::PoPokazaniu()
{
    // The base connects its own column handler first, and Qt calls slots in connection order. The
    // NoEditTriggers set below therefore overrides what the base set for the same column.
    T_matkaPlansz::PoPokazaniu();
    // The grid column gives a data-set field number. A column without a field (a negative number)
    // or out of range is left to the base.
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
    // A parameter block for reports and tools over the board's own module. Czysc runs first, so
    // members not set here hold their cleared values.
    TparamKadry P;
    P.Czysc();
    P.Forma = this;
    P.NazwaWP = MetkaMatki().NazPlanszy;
    P.FmaCzekaj = DlgCzekaj;
    P.FmaEdytor = LokalnyEdytor().Redyt;
    P.MK = MK;
    P.Kadry = MK->Kadry;
    P.MCP = MCP;
    P.Firma = &Firma();
    return P;
}

TparamKadry TKADforma::ParamZapas(bool importujFiltr)
{
    TparamKadry P = ParamKadry();
    // Tools write through this block: read-write only with the right to.
    if (!MKzapas->Kadry->Aktywny())
        MKzapas->OtworzKadry(Firma().Uzytkownik().PrawoZapisuKadr(false));
    // Filtering of the spare module is switched off before each use, so a tool without
    // importujFiltr sees every person even after an earlier filtered run.
    FiltrZapas.WylaczFiltrowanie();
    // Only a board filter that is switched on and is a TfiltrPlanszy is copied. Its inversion is
    // copied too, so the tool works on exactly the persons the board shows.
    if (importujFiltr && FiltrPK && FiltrPK->Wlaczony())
        if (auto* f = dynamic_cast<TfiltrPlanszy*>(FiltrPK.get())) {
            FiltrZapas.ImportujFiltr(f->Filtr, MKzapas, nullptr);
            FiltrZapas.UstawInwersjaFiltra(f->Filtr.InwersjaFiltra());
            FiltrZapas.ZalaczFiltrowanie();
        }
    // Only the module and its data set are swapped, and the rest of the block stays the board's.
    P.MK = MKzapas;
    P.Kadry = MKzapas->Kadry;
    return P;
}

// ------------------------------------------------------------ a new person

void TKADforma::PoDodaniuRekordu(const Tgodnosc& G)
{
    // The base handles the new row first; MK then completes the person with the default employment
    // period found by UstawKonteksty.
    T_matkaPlansz::PoDodaniuRekordu(G);
    MK->PoDodaniuRekorduZplanszy(G, sNaCzasNieokreślony);
}

// ------------------------------------------------------------- pick lists

void TKADforma::UstawKonteksty()
{
    // The first stored employment period, else the first built-in one.
    QString zapisane;
    // The first stored period, or else the first built-in one, becomes the default for new
    // persons. A text of "umowa stała\r..." would be cut at the CR to "umowa stała".
    ListyKontekstu().WydanoPozycje(QStringLiteral("Okres_zatrudnienia"), zapisane);
    QStringList okresy = PodzielLinie(zapisane);
    if (okresy.isEmpty())
        okresy = QString::fromUtf8(kOkresyDomyslne).split(QLatin1Char('|'));
    QString pierwszy = okresy.value(0);
    pierwszy.remove(QLatin1Char('\n'));
    pierwszy = pierwszy.trimmed();
    const int cr = pierwszy.indexOf(QLatin1Char('\r'));
    sNaCzasNieokreślony = cr < 0 ? pierwszy : pierwszy.left(cr);

    // Resizing to the size set in the constructor keeps every entry, and with it the button and
    // edit BudujStrony stored.
    DefinicjeKontekstu.resize(IleKontekstow);
    // Sets the list text and its display values for entry i and leaves Nadawca and OknoEdy
    // untouched.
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
        // The stored list is split again so that empty lines drop out before it is joined under
        // the blank line.
        return kPusta + QLatin1Char('\n') +
               PodzielLinie(WydajListeKontekstuTytul(QString::fromUtf8(tekst), TekstDodajPozycje()))
                   .join(QLatin1Char('\n'));
    };
    // kSzerokoscEdycji asks RozwinKontekst to use the edit's width when the list opens, rather
    // than a fixed width.
    ustaw(0, zTytulem("stan wolny|kawaler|panna|żonaty|mężatka"), 0, 8, kSzerokoscEdycji, 10);
    ustaw(1, zTytulem("pobyt stały|pobyt tymczasowy"), 0, 8, 0, 10);
    // Lists with codes pass a Lkod greater than 0 and fixed sizes, for example 220 wide for the
    // document codes.
    ustaw(2, zTytulem("P   PESEL|N   NIP|1   dowód osobisty|2   paszport lub inny dokument obywatela UE"), 1, -6, 220,
          10);
    ustaw(3,
          zTytulem("1 NUMER IDENTYFIKACYJNY TIN|2 NUMER UBEZPIECZENIOWY|3 PASZPORT|4 URZĘDOWY DOKUMENT STWIERDZ. "
                   "TOŻSAMOŚĆ|8 INNY RODZAJ IDENTYFIKACJI PODATKOWEJ|9 INNY DOKUMENT POTWIERDZ. TOŻSAMOŚĆ"),
          1, 8, 0, 10);
    // Item "1" here is not a code: RozwinKontekst recognises it on BtnZawod and opens the
    // classification on the web instead of writing it.
    ustaw(4, kPusta + QLatin1Char('\n') +
                 QStringLiteral("1  WYBIERZ TĘ POZYCJĘ  aby  WYSZUKAĆ  w internecie Kody zawodów (sześcioznakowe) w:  "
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
    // The departments come from the firm's settings rather than a stored pick list. The add-entry
    // line is always offered, and RozwinKontekst sends it to the departments editor.
    QString dzialy = kPusta + QLatin1Char('\n') + TekstDodajPozycje();
    for (const QString& d : PodzielLinie(Firma().Wartosci().W_WYDZIALY))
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
    // The pay types come as "|" lines; CR is removed after the conversion, so each type is one
    // clean line with no blank first entry.
    ustaw(20, Linie(OpisTypowPlac(false)).remove(QLatin1Char('\r')), 1, 18, 0, 125);
    QStringList ulgi;
    // Four tax-relief names, codes 0 to 3, with no blank line and no add-entry line.
    for (int kod = 0; kod <= 3; ++kod)
        ulgi << NazwaZwolnieniaPit(kod, true, false);
    ustaw(21, ulgi.join(QLatin1Char('\n')), 1, 4, 0, 10);
}

void TKADforma::RozwinKontekst(int indeks)
{
    // An index outside the definitions, or a definition without an edit, does nothing.
    if (indeks < 0 || indeks >= static_cast<int>(DefinicjeKontekstu.size()))
        return;
    const TdefKontekstKadr& d = DefinicjeKontekstu[static_cast<size_t>(indeks)];
    if (!d.OknoEdy)
        return;
    // A copy, so the width filled in for this opening does not overwrite kSzerokoscEdycji in the
    // stored definition. An edit 180 wide gives szer -180.
    TdefKontekstKadr lista = d;
    if (lista.szer == kSzerokoscEdycji)
        lista.szer = -d.OknoEdy->width();
    // A cancelled list stops the action through Przerwij, and the field keeps its value.
    QString kod;
    if (!WybierzZListy(lista, kod))
        Przerwij();
    kod = kod.trimmed();
    // Only the occupation list treats "1" as the web lookup. In other lists "1" is an ordinary
    // code that is written into the field.
    if (d.Nadawca && d.Nadawca->objectName() == QLatin1String("BtnZawod") && kod == QLatin1String("1")) {
        // The classification is looked up on the web; the code is typed afterwards.
        if (!OtworzAdresWww(QString::fromLatin1(kAdresZawodow)))
            Komunikat(QStringLiteral("!Nie udało się otworzyć przeglądarki internetowej"));
        return;
    }
    // The add-entry line opens the departments editor for the departments button and the pick-list
    // editor for any other. WykonajAkcjeKadr rebuilds the lists after either.
    if (kod == TekstDodajPozycje()) {
        const bool dzialy = d.Nadawca && d.Nadawca->objectName() == QLatin1String("BtnWydzial");
        WykonajAkcjeKadr(dzialy ? QStringLiteral("AkcjaKadryWydzialy") : QStringLiteral("AkcjaKadryRozwijalne"));
        return;
    }
    // The row must go into edit mode before the write; a refusal stops the action.
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    // The code is written through the data set by field index, not typed into the edit, so the
    // binder shows it and the row is marked changed.
    if (::Pole* p = Wiazania->PoleKontrolki(d.OknoEdy))
        exDaneSet->UstawTekstPola(p->Indeks(), kod);
}

// ------------------------------------------------------------ field pointer

bool TKADforma::WskazPoleListy(TXpole& X)
{
    // The base's field pointer goes first. The components list is offered only when it has the
    // focus.
    if (T_matkaPlansz::WskazPoleListy(X))
        return true;
    if (QApplication::focusWidget() != ListBoxSkladniki)
        return false;
    // The field set is kept in a member because X keeps using it after this returns; each call
    // replaces the previous one.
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
    // The base's update runs first, and this method then adjusts the HR controls and repaints the
    // card.
    T_matkaPlansz::UstawAkcje();
    // Returns before PodlaczDane has created the action set and the data set.
    if (!Akcje_Kadry || !exDaneSet)
        return;
    // Redone on every update, so the three field actions stay hidden and disabled on the archive
    // board.
    if (ToPlanszaArchiwum)
        for (const char* n : {"AkcjaPolePrzeslij", "AkcjaPoleWyczysc", "AkcjaPoleZamien"}) {
            QAction* a = Akcja(QString::fromLatin1(n));
            a->setVisible(false);
            a->setEnabled(false);
        }
    // The HR actions follow the write mode and whether a print is running.
    Akcje_Kadry->Ustaw(AktualnieZapis, TrwaDrukowanie);
    // These buttons change data, so they are usable only in write mode.
    for (QWidget* w : std::initializer_list<QWidget*>{BtnNrPrac, BtnOkresyEdy, BtnStazEdy, BtnUrlopEdy, BtnMoveOkresy,
                                                      BtnCzyscBank, BtnCzyscSkarb, BtnCzyscKasa})
        w->setEnabled(AktualnieZapis);
    // A link works only in write mode and when its action is visible, for example when the archive
    // board has not hidden it.
    LabUrlopLicz->setEnabled(AktualnieZapis && Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryUrlopWymiar"))->isVisible());
    LabImportPlac->setEnabled(AktualnieZapis && Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryImportPlac"))->isVisible());
    // A forbidden link stays visible but cannot be followed.
    LabAlarmDat->setEnabled(Akcje_Kadry->Akcja(QStringLiteral("AkcjaKadryAlarmDat"))->isEnabled());
    Akcja(QStringLiteral("AkcjaEdycjaTak"))->setChecked(AktualnieZapis);
    Akcja(QStringLiteral("AkcjaFiltrWarunki"))->setChecked(AktualnieFiltr);
    // The field-action button is usable exactly when the clear-field action is enabled.
    BtnDoFiltra->setEnabled(Akcja(QStringLiteral("AkcjaPoleWyczysc"))->isEnabled());
    CheckDoFiltra->setEnabled(!exDaneSet->Pusty());
    UstawTylkoOdczytKarty();
}

// Runs at every action update (every row change): it repaints only when
// the write mode or a lock changed.
void TKADforma::UstawTylkoOdczytKarty()
{
    // Write mode off, a binder lock or a read-only data set makes every bound edit read-only.
    const bool zablokowane = !AktualnieZapis || (Wiazania && Wiazania->Zablokowane()) || exDaneSet->TylkoDoOdczytu;
    // One bit for the global lock and one for each open group. For example, write mode on with
    // only the staff group (1) open gives 0 | 4 = 4.
    const int stan = (zablokowane ? 1 : 0) | (Fodblokowane[0] ? 2 : 0) | (Fodblokowane[1] ? 4 : 0) |
                     (Fodblokowane[2] ? 8 : 0);
    // An unchanged state skips the walk over every bound edit.
    if (stan == FstanKarty)
        return;
    FstanKarty = stan;
    const QColor info = KolorTylkoOdczyt();
    const QColor okno = KolorZapisu();
    for (int i = 0; i < Wiazania->Ile(); ++i) {
        auto* e = qobject_cast<QLineEdit*>(Wiazania->Kontrolka(i));
        if (!e)
            continue;
        const QString& nazwa = Wiazania->PoleWiazania(i);
        const ::Pole* p = exDaneSet->ZnajdzPole(nazwa);
        // An edit is read-only when its field is missing, holds no data of its own, or is
        // read-only in the data set.
        bool ro = zablokowane || !p || !p->JestDanych() || p->TylkoDoOdczytu;
        // Pick-list fields stay read-only in write mode unless an open group lists them.
        // StazFirmaDni becomes writable when group 1 is open, while KodWykszt, which belongs to no
        // group, is never typed.
        if (!ro && FtylkoKarta.contains(nazwa)) {
            ro = true;
            for (int g = 0; g < 3; ++g)
                if (Fodblokowane[g] && FgrupyBlokad[g].contains(nazwa))
                    ro = false;
        }
        // Read-only state and colour are set only when they differ, which avoids needless repaints
        // of unchanged edits.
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

namespace {

// HR data are copied with the whole database: the board closes its data,
// hands over to the database service and is closed whatever happens there.
void KopiaZapasowaKadr(TKADforma& plansza)
{
    // Pending edits are posted first; a post that fails stops the action before the question is
    // asked.
    plansza.ZapiszZmianyLubPrzerwij();
    if (!PytanieTakNieOkna(&plansza,
                           QStringLiteral("W tej wersji programu, kopia zapasowa danych  |kadrowych jest integralną "
                                          "częścią kopii całej |bazy danych. Aby wykonać kopię zapasową całej |bazy "
                                          "plansza kadr zostanie zamknięta, po czym |będzie wywołana funkcja "
                                          "\"Reanimacja danych\". ||     Czy wywołać planszę reanimacji danych ?"),
                           1))
        return;
    // All data are closed and the board is hidden before the database service runs, so nothing of
    // the board holds the database during the copy.
    plansza.MK->ZamknijCalosc();
    plansza.hide();
    // The guard closes the board when the service returns or when it ends with an exception.
    const auto zamknij = qScopeGuard([&plansza] { plansza.close(); });
    WywolajReanimacje(Centrala ? static_cast<QWidget*>(Centrala) : nullptr, plansza.Firma());
}

} // namespace

void TKADforma::WykonajAkcjeKadr(const QString& nazwa)
{
    // Hooks registered by ZainstalujKadr come first. An empty hook counts as none and falls
    // through to the built-in actions.
    const auto& haki = HakiAkcjiKadr();
    if (auto it = haki.find(nazwa); it != haki.end() && it->second) {
        it->second(*this);
        // The editors change what the pick lists offer.
        if (nazwa == QLatin1String("AkcjaKadryWydzialy") || nazwa == QLatin1String("AkcjaKadryRozwijalne"))
            UstawKonteksty();
        return;
    }
    // The built-in pick-list editor, used when no hook is registered for this name; the lists are
    // rebuilt afterwards.
    if (nazwa == QLatin1String("AkcjaKadryRozwijalne")) {
        EdytujListyKontekstu(this, Firma().Instalacja().BazaTechniczna().ModulBazy(), Firma().Uzytkownik());
        UstawKonteksty();
        return;
    }
    if (nazwa == QLatin1String("AkcjaKadryBackup")) {
        KopiaZapasowaKadr(*this);
        return;
    }
    // A name with neither a hook nor a built-in handler is reported as a program error, under the
    // action's caption when the action exists.
    BrakObslugiAkcjiKadr(nazwa);
}

// The caption goes without its shortcut marker; a name the action set does not know is shown as it
// is.
void TKADforma::BrakObslugiAkcjiKadr(const QString& nazwa)
{
    const QAction* a = Akcje_Kadry ? Akcje_Kadry->Akcja(nazwa) : nullptr;
    BladProgramu(TytulBezSkrotu(a ? a->text() : nazwa));
}

// ---------------------------------------------------------------- row change

void TKADforma::ZrodloDataChange()
{
    // Runs on every data change. It returns before the list exists or while the data set is
    // closed.
    if (!ListBoxSkladniki || !exDaneSet->Aktywny())
        return;
    // The stored components text is split into lines; an empty data set gives an empty list.
    const QStringList linie = exDaneSet->Pusty() ? QStringList() : PodzielLinie(MK->PoleSkladnListBox()->Tekst());
    // The list is rebuilt only when its lines differ, so moving between rows with equal components
    // keeps the current item.
    bool inne = ListBoxSkladniki->count() != linie.size();
    for (int i = 0; !inne && i < linie.size(); ++i)
        inne = ListBoxSkladniki->item(i)->text() != linie.at(i);
    if (inne) {
        ListBoxSkladniki->clear();
        ListBoxSkladniki->addItems(linie);
    }
    // Ticking the box here is no click: its handler does not run.
    const QSignalBlocker cisza(CheckDoFiltra);
    // The box mirrors the row's filter mark, ticked when CalcFiltr holds "1".
    CheckDoFiltra->setChecked(!exDaneSet->Pusty() && MK->KadryCalcFiltr->Tekst() == QLatin1String("1"));
}

void TKADforma::StronyChange()
{
    // The topic of a listed caption replaces the default 4100; an unlisted page such as " Praca 3
    // " keeps it.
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
    // Signals of the box stay blocked for the whole method, including the refresh in
    // ZrodloDataChange.
    const QSignalBlocker cisza(CheckDoFiltra);
    if (exDaneSet->Pusty())
        return;
    // The row's filter mark is flipped in the data. The grid repaints its Filtr column, and
    // ZrodloDataChange ticks the box from the stored mark.
    MK->OdwrocZaznaczenie();
    exSiatka->viewport()->update();
    ZrodloDataChange();
}

// ----------------------------------------------------------- person number

void TKADforma::BtnNrPracClick()
{
    ZapiszZmianyLubPrzerwij();
    SprawdzLubPrzerwij(!exDaneSet->Pusty() && AktualnieZapis, QString());
    // Only the two highest numbers are used here; the other outputs of StanNumeracji are not read.
    int maxID = 0, maxNR = 0, ile = 0;
    bool poKluczu = false, mozna = false;
    MK->StanNumeracji(maxID, maxNR, ile, poKluczu, mozna);
    // When the highest ID is at least the highest person number, person numbers are copies of IDs,
    // the automatic scheme. For example maxID 120 and maxNR 118 gives automatic numbering.
    const bool automat = maxID >= maxNR;
    // Not automatic, but still under LimitNumerowOsob, means the program assigns the numbers. Only
    // in these two cases is the clerk asked first.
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
    // The proposal is the next number after the highest one: 118 gives 119.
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
    // The poster is closed before an error from the check propagates, so it never stays open.
    try {
        inna = MK->NumerInnejOsoby(numer, id);
    } catch (...) {
        ZamknijPlakat();
        throw;
    }
    ZamknijPlakat();
    SprawdzLubPrzerwij(!inna, zajety);
    // In automatic numbering, a number above the highest one ends the copy of IDs. With maxNR 118,
    // typing 119 asks again, while typing a freed 57 does not.
    if (automat && numer > maxNR)
        SprawdzLubPrzerwij(PotwierdzAnuluj(QStringLiteral("!Po wpisaniu tego numeru utracisz | możliwość automatycznej "
                                                          "numeracji|          Czy wpisać ten numer ?")),
                           QString());
    // The test and the write hold the write lock together: another
    // workstation cannot take the number in between.
    Ttransakcja trans(MK->Baza());
    // The check is repeated inside the transaction. The earlier check ran without the lock and
    // serves only to warn early.
    SprawdzLubPrzerwij(!MK->NumerInnejOsoby(numer, id), zajety);
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    MK->KadryNROSOBY->UstawCalkowita(numer);
    ZapiszZmiany();
    // The commit follows the successful post; a refused post or a taken number leaves the
    // transaction uncommitted.
    trans.Zatwierdz();
}

// ------------------------------------------------- periods and seniority

void TKADforma::PrzelaczBlokade(int grupa)
{
    // Groups 0, 1 and 2 match the periods, the seniority and the leave fields; any other group
    // does nothing.
    if (grupa < 0 || grupa > 2)
        return;
    QToolButton* b = grupa == 0 ? BtnOkresyEdy : grupa == 1 ? BtnStazEdy : BtnUrlopEdy;
    // The warning poster appears only when a group is opened, not when it is locked again.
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
    // Toggling a group changes a bit of the state in UstawTylkoOdczytKarty, so the repaint really
    // runs.
    Fodblokowane[grupa] = !Fodblokowane[grupa];
    b->setChecked(Fodblokowane[grupa]);
    UstawTylkoOdczytKarty();
}

void TKADforma::BtnMoveOkresyClick()
{
    // Needs a row and write mode; otherwise it stops with no message.
    SprawdzLubPrzerwij(!exDaneSet->Pusty() && AktualnieZapis, QString());
    SprawdzLubPrzerwij(
        PotwierdzAnuluj(QStringLiteral("!Nastąpi przesunięcie okresów o jeden w dół, a ostatni|\"Starszy\" (jeśli istnieje) "
                                       "będzie dosumowany do ramki|stażu pracy do wiersza  \"Wcześniej w tej firmie\"||    "
                                       "               Czy wykonać operację ?")),
        QString());
    // The shift works on a record read from the current row and is written back by NotujStaz only
    // when MoveOkresyZatrud returns 0.
    TrekordKadr R;
    MK->RkadryStandard(R);
    // 1 means the current period is empty, and any other non-zero value means a period lacks a
    // date; both stop with a message.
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
    // Both seniorities are computed up to today's date as the program holds it.
    const TDataSeryjna dzis = ProcesProgramu().DzisData;
    // A result of 2 from either calculation means a period has one date without the other, and
    // then neither seniority is shown.
    if (R.StazPracyWfirmie(dzis, fl, fm, fd) == 2 || R.StazPracyOgolny(dzis, ol, om, od) == 2) {
        Komunikat(QStringLiteral("XW jednym z okresów brak jednej z dat. Okres |może być: pusty lub musi zawierać obie daty. "
                                 "|(w \"Aktualny\" nie wymagana data zwolnienia) ||              Nie można wyliczyć stażu"));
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
    // Needs a row and write mode, like the other buttons that change the card.
    SprawdzLubPrzerwij(!exDaneSet->Pusty() && AktualnieZapis, QString());
    TrekordKadr stary;
    MK->RkadryStandard(stary);
    // The record is copied so that the old leave can be compared with the recalculated one.
    TrekordKadr R = stary;
    TDataSeryjna doKiedy = ProcesProgramu().DzisData;
    // Only a current period that started and has not ended asks for an end date; any other period
    // is counted up to today.
    if (Ustawiona(R.Zatrudniony) && !Ustawiona(R.Zwolniony))
        SprawdzLubPrzerwij(ZapytajDateKonca(doKiedy), QString());
    // 1 means a bad or missing fraction of a full-time post, 2 a period lacking a date, and any
    // other non-zero value a seniority under a year.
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
    // Equal values after ZaokraglijNieujemne with 2 end the action with a message and leave the
    // card untouched.
    if (ZaokraglijNieujemne(2, nowy) == ZaokraglijNieujemne(2, byl)) {
        Komunikat(QStringLiteral("Wyliczony wymiar jest zgodny z wpisanym"));
        Przerwij();
    }
    // Only a smaller entitlement asks for confirmation; a larger one is written at once.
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
    // Index 0 clears the bank, 1 the tax office, and any other index the health fund, matching the
    // three clear buttons.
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
    // The relational read also loads the tax office record that the symbol points to, which the
    // copy needs.
    MK->RkadryRelacyjne(R);
    const TrekordSkarb& U = R.RRskarb;
    const QStringList opis = {U.Symbol, U.Nazwa, U.Wojew, U.Kod, U.Miasto, U.Ulica, U.Dom, U.Telefon, U.Email, U.WWW};
    // The office's fields go to the clipboard one per line, symbol first, separated by CR LF.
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
    // The WWW field may hold several addresses. Splitting on ";", "," and whitespace takes the
    // first: "a.gov.pl; b.gov.pl" gives "a.gov.pl".
    TrekordKadr R;
    MK->RkadryRelacyjne(R);
    // The first of the stored addresses.
    const QString adres = R.RRskarb.WWW.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts).value(0);
    if (!OtworzAdresWww(adres))
        Komunikat(QStringLiteral("!Adres urzędu nie jest adresem strony internetowej:|") + adres);
}

bool TKADforma::PrzyjmijUpuszczenie(QWidget* cel, const QMimeData* dane, bool upusc)
{
    // The drag data name only the kind of record. The record itself is read from SchowekRekordow
    // when it is dropped.
    const int rodzaj = RodzajSejfuZMimeData(dane);
    const bool bank = cel == GrpBank;
    // Only in write mode, with a person shown, and with a bank dropped on the bank frame or an
    // office on the office frame.
    if (!AktualnieZapis || exDaneSet->Pusty() || rodzaj != (bank ? sejfBank : sejfUrzad))
        return false;
    // With upusc false this only tests a drag that is entering or moving over the frame, and
    // changes nothing.
    if (!upusc)
        return true;
    // The drag usually comes from another window, so the board is brought forward before the edit
    // starts.
    activateWindow();
    SprawdzLubPrzerwij(WlaczEdycje(), QString());
    // The bank or office is set by its symbol, and MK fills the related fields.
    if (bank)
        MK->UstawBank(SchowekRekordow.Bank().bnkSymbol);
    else
        MK->UstawSkarb(SchowekRekordow.Urzad().UsSymbol);
    return true;
}

void TKADforma::PoczatekPrzeciagania()
{
    // The base starts the drag first. The person's data go into the record clipboard only when a
    // row is shown.
    T_matkaPlansz::PoczatekPrzeciagania();
    if (exDaneSet->Pusty())
        return;
    TrekordKadr R;
    MK->RkadryRelacyjne(R);
    TpublSejfOsobowy o;
    o.sosNazwisko = R.Godnosc.nazwisko;
    o.sosImie = R.Godnosc.imie;
    o.sosDowod = R.Dowod;
    o.sosNIP = R.Nip;
    // Street and town are merged by the firm's address options, so a village without streets gets
    // its name beside the house number.
    const TopcjeAdresu& adres = Firma().Parametry().OpcjeAdresu;
    o.sosUlicaDom = R.UlicaDomScal(adres, false);
    o.sosKodMiast = R.KodMiastoScal(adres, false);
    o.sosBank = R.RRbank.Nazwa;
    o.sosKonto = R.Konto;
    SchowekRekordow.WlozOsobe(o);
}

// --------------------------------------------------------------- events

bool TKADforma::eventFilter(QObject* o, QEvent* e)
{
    // Drag events on either frame are handled here and consumed. GrpBank is still null before
    // BudujStrony.
    if ((o == GrpBank || o == GrpSkarb) && GrpBank) {
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDropEvent*>(e);
            // The test runs under StrzezWynik with false as the fallback result, and a refused
            // drag is ignored.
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
            // A drop may have started an edit, so the actions are refreshed.
            Strzez([this] { UstawAkcje(); });
            return true;
        }
    }
    // Enter or Return on the components list opens the components editor and is consumed.
    if (o == ListBoxSkladniki && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Strzez([this] { WykonajAkcjeKadr(QStringLiteral("AkcjaKadrySkladniki")); });
            return true;
        }
    }
    // The stored value at focus-in is what SprawdzNumer restores when the typed number is refused.
    if (e->type() == QEvent::FocusIn)
        if (auto* edycja = qobject_cast<QLineEdit*>(o);
            edycja && (edycja == EdyPesel || edycja == EdyNip || edycja == EdyRachunek))
            Fprzed.insert(edycja, exDaneSet->PoleONazwie(edycja->objectName())->Tekst());
    // Every other event, and focus-in after it is recorded, goes on to the base filter.
    return T_matkaPlansz::eventFilter(o, e);
}

void TKADforma::SprawdzNumer(QLineEdit* e)
{
    // An empty number is not checked, so a number can be cleared freely.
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
        // "1" means a woman (0), "0" a man (1), and anything else (-1) leaves the sex unchecked.
        const int plec = kobieta == QLatin1String("1") ? 0 : kobieta == QLatin1String("0") ? 1 : -1;
        dobry = SprawdzPesel(numer, plec, komunikat, exDaneSet->PoleONazwie(QStringLiteral("Urodzony"))->Data());
    } else {
        // NIP dashes are removed for the test only: "123-456-32-18" is checked as "1234563218",
        // and the field keeps what was typed.
        dobry = SprawdzNip(QString(numer).remove(QLatin1Char('-')), komunikat);
    }
    if (dobry) {
        // A good PESEL on a card without a date of birth gives the date.
        ::Pole* urodzony = exDaneSet->PoleONazwie(QStringLiteral("Urodzony"));
        // The date of birth is filled only when it is empty; a stored date is never overwritten
        // from the PESEL.
        if (e == EdyPesel && urodzony->Data() == 0) {
            if (!exDaneSet->JestEdycja())
                exDaneSet->Edytuj();
            urodzony->UstawDate(DataZQDate(DataZPesel(numer)));
        }
        return;
    }
    ::Pole* p = exDaneSet->PoleONazwie(e->objectName());
    // Without a recorded focus-in value, the field's current text is used, which changes nothing.
    const QString przed = Fprzed.value(e, p->Tekst());
    if (p->Tekst() != przed) {
        if (!exDaneSet->JestEdycja())
            exDaneSet->Edytuj();
        p->UstawTekst(przed);
    }
    // The edit also shows the old value, and the message carries the check's own reason.
    e->setText(przed);
    Komunikat(QStringLiteral("X") + komunikat);
}

// ------------------------------------------------------------------ posting

void TKADforma::PrzedZapisemKarty()
{
    // The PESEL check goes first; when it throws, the fund dates are not filled for a post that
    // fails.
    SprawdzPeselPrzyZapisie();
    UzupelnijDatyFunduszy();
}

// The check of leaving the PESEL box, again on the row as it is posted: the
// sex or the date of birth may have changed after the number was typed. An
// unticked "Kobieta" is stored as a man.
void TKADforma::SprawdzPeselPrzyZapisie()
{
    // The same check as on leaving the edit, on the field values as they are posted; an empty
    // PESEL passes.
    const QString numer = TekstPola(QStringLiteral("Pesel")).trimmed();
    if (numer.isEmpty())
        return;
    // Unlike SprawdzNumer, any value other than "1" counts as a man here, so the check always
    // runs.
    const int plec = TekstPola(QStringLiteral("PanPani")).trimmed() == QLatin1String("1") ? 0 : 1;
    QString komunikat;
    if (SprawdzPesel(numer, plec, komunikat, exDaneSet->PoleONazwie(QStringLiteral("Urodzony"))->Data()))
        return;
    throw EMojeBledy(QStringLiteral("X") + komunikat +
                     QStringLiteral("||Popraw numer PESEL, znacznik \"Kobieta\" albo datę urodzenia.|"
                                    "Zmiany karty nie zostały zapisane."));
}

QString TKADforma::TytulUbezpKarty() const
{
    // The three code parts are joined as they stand, for example "0110", "0" and "0" give
    // "011000".
    return TekstPola(QStringLiteral("KodZglosz1")) + TekstPola(QStringLiteral("KodZglosz2")) +
           TekstPola(QStringLiteral("KodZglosz3"));
}

TDataSeryjna TKADforma::DataFunduszyKarty() const
{
    // Called at edit start. A non-zero result tells UzupelnijDatyFunduszy that the card already
    // had the insurance.
    return DataFunduszyZUbezpieczenia(TytulUbezpKarty(), exDaneSet->PoleONazwie(QStringLiteral("ObowUemeryt"))->Logiczna(),
                                      exDaneSet->PoleONazwie(QStringLiteral("DataObowUspole"))->Data());
}

// A fund whose obligation and deferral dates are both empty gets the
// compulsory pension insurance's date, when this edit gave the person that
// insurance (a new person too) and the person's age does not free the payer
// of the funds at that date; the clerk is told which dates were filled. A
// card that had it when the edit began is not filled: dates the clerk cleared
// (an exemption) stay empty while the card keeps that insurance. The stored
// card keeps no trace of an insurance it lost: one given back (its date
// cleared and typed again, a title without pension insurance and back) is
// a new one, and the message names what it filled again.
void TKADforma::UzupelnijDatyFunduszy()
{
    // A new row is always filled. An edited row is filled only when it lacked the insurance at
    // edit start.
    if (exDaneSet->Stan() != TstanZbioru::Wstawianie && FfunduszePrzedEdycja != 0)
        return;
    // The date comes from the insurance title, the pension flag, its date, the date of birth (or
    // the PESEL) and the sex; 0 means nothing to fill.
    const TDataSeryjna data = DataFunduszyOsoby(
        TytulUbezpKarty(), exDaneSet->PoleONazwie(QStringLiteral("ObowUemeryt"))->Logiczna(),
        exDaneSet->PoleONazwie(QStringLiteral("DataObowUspole"))->Data(),
        DataUrodzeniaOsoby(exDaneSet->PoleONazwie(QStringLiteral("Urodzony"))->Data(), TekstPola(QStringLiteral("Pesel"))),
        TekstPola(QStringLiteral("PanPani")).trimmed() == QLatin1String("1"));
    // A zero date, for example no compulsory pension insurance or an exempt age, leaves both funds
    // alone.
    if (data == 0)
        return;
    // Each fund is filled only when both its obligation and its deferral dates are empty, so a
    // deferral keeps the obligation empty.
    for (const auto& [obowiazek, odroczenie] : {std::pair{"DataObowFpracy", "DataOdroFpracy"},
                                                std::pair{"DataObowFGSP", "DataOdroFGSP"}}) {
        ::Pole* o = exDaneSet->PoleONazwie(QLatin1String(obowiazek));
        if (o->Data() == 0 && exDaneSet->PoleONazwie(QLatin1String(odroczenie))->Data() == 0) {
            o->UstawDate(data);
            // A post refused after this keeps the row in edit, the dates filled:
            // the next post names them.
            FfunduszeWpisywane.idOsoby = static_cast<int>(MK->KadryIDOSOBY->Calkowita());
            // The name is kept now because the message appears after the post, when the current
            // row may differ.
            FfunduszeWpisywane.osoba = MK->WydajGodnosc().Rozwin(false, QStringLiteral(" "));
            FfunduszeWpisywane.data = data;
            // A post retried after a refusal fills the same field again; the test keeps it listed
            // once.
            if (!FfunduszeWpisywane.pola.contains(QLatin1String(obowiazek)))
                FfunduszeWpisywane.pola << QLatin1String(obowiazek);
        }
    }
}

void TKADforma::PoZapisieKarty()
{
    // Nothing was filled, so no message is queued.
    if (FfunduszeWpisywane.pola.isEmpty())
        return;
    // The record is moved out and the member cleared, so the next card starts with no filled
    // dates.
    TwpisaneFundusze w = std::exchange(FfunduszeWpisywane, {});
    // A new person has the key the post read back into the stored row.
    if (w.idOsoby <= 0)
        w.idOsoby = static_cast<int>(MK->KadryIDOSOBY->Calkowita());
    // Not inside the post: a walk posts many cards in one transaction, and
    // the box would hold the file's write lock.
    if (FfunduszeDoZawiadomienia.empty())
        QTimer::singleShot(0, this, [this] { Strzez([this] { ZawiadomODatachFunduszy(); }); });
    // Every posted card joins the queue. Only the first one schedules the message, so a walk over
    // many cards gives one message.
    FfunduszeDoZawiadomienia.push_back(std::move(w));
}

void TKADforma::ZawiadomODatachFunduszy()
{
    // The whole queue is taken at once, so cards posted while the message is open start a new
    // queue.
    const std::vector<TwpisaneFundusze> wpisane = std::exchange(FfunduszeDoZawiadomienia, {});
    // Field names map to their card captions: DataObowFpracy shows as „F.Pracy – data obowiązku”.
    QHash<QString, QString> etykiety;
    for (const TpoleStrony& w : kStronyKarty)
        if (w.pole && w.etykieta)
            etykiety.insert(QLatin1String(w.pole), QString::fromUtf8(w.etykieta));
    // Reads the stored column of one person by IDOSOBY, so the message shows only dates the
    // database holds.
    const auto zapisana = [this](const QString& pole, int idOsoby) {
        const QByteArray t = MK->Baza()
                                 ->Wartosc(TtekstSQL(QStringLiteral("SELECT %1 FROM TBL_KADRY WHERE IDOSOBY = ").arg(pole))
                                           + TtekstSQL::Wartosc(idOsoby))
                                 .toString()
                                 .toUtf8();
        return DataZKolumny(t.constData(), static_cast<int>(t.size()));
    };
    // At most 15 persons are named; the rest are only counted.
    constexpr int kNajwiecejOsob = 15;
    QStringList wiersze;
    int pozostale = 0;
    // A field is named only when its stored date still equals the filled one; a later edit that
    // changed it drops it.
    for (const TwpisaneFundusze& w : wpisane) {
        QStringList pola;
        for (const QString& pole : w.pola)
            if (zapisana(pole, w.idOsoby) == w.data)
                pola << QStringLiteral("„%1”").arg(etykiety.value(pole, pole));
        // A person with no confirmed field is skipped and not counted among the remaining ones.
        if (pola.isEmpty())
            continue;
        // With 18 persons confirmed, 15 are named and the message ends "Pozostałe osoby: 3".
        if (wiersze.size() == kNajwiecejOsob) {
            ++pozostale;
            continue;
        }
        wiersze << QStringLiteral("%1: %2 – %3").arg(w.osoba, pola.join(QStringLiteral(" i ")), DatNaStr(w.data));
    }
    if (wiersze.isEmpty())
        return;
    if (pozostale > 0)
        wiersze << QStringLiteral("Pozostałe osoby: %1").arg(pozostale);
    // Lines are joined with "|", which this file uses as the line break of its messages.
    Komunikat(QStringLiteral("Zapis karty wpisał datę ubezpieczeń obowiązkowych w puste daty|obowiązku składek na "
                             "fundusze:||")
              + wiersze.join(QLatin1Char('|'))
              + QStringLiteral("||Osobie zwolnionej z opłacania składki wyczyść datę obowiązku|albo wpisz datę "
                               "odroczenia."));
}
