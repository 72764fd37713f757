/*
 * Describes every page of a payment's form as one table of rows, and builds a board's tabbed pages
 * from it. Each row of kStronyPlac gives a field's page, its column or insurance line, the kind of
 * control and an optional button. TabelaStron filters the rows for the list or the set board,
 * using kLinkiPlanszy. The constructor passes the filtered rows to BudujStronyPlanszy, which calls
 * Wlasna back for rows of kind Wlasna. It then binds the controls by name through TwiazaniaPol and
 * keeps the buttons, result edits and help topics that came back. UstawTylkoOdczyt and the lookups
 * work from those stored widgets.
 */
#include "payroll_lists/StronyPlac.h"

#include "database/dostep/Pole.h"
#include "dialogs/WiazaniaPol.h"
#include "framework/ui/JustGrid.h"
#include "shell/StronyPlanszy.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// The pages of a payment, row by row: the two columns of each page, the
// insurance tables across the top of the ZUS pages.
using R = TrodzajKontrolki;
// LStronyPlac and P are the two side columns. Any other column text names a line of the insurance
// table, one text per line. The grid rows leave the column empty.
constexpr const char* LStronyPlac = kKolumnaLewa;
constexpr const char* P = kKolumnaPrawa;
// The padding spaces are part of the page titles. Every row of a page uses the same constant, so
// its rows always agree on the title.
constexpr const char* kOgolne = "  Ogólne  ";
constexpr const char* kSkladniki = "  Składniki  ";
constexpr const char* kPpk = "     PPK     ";
constexpr const char* kZus1 = "   ZUS 1   ";
constexpr const char* kZus2 = "   ZUS 2   ";
constexpr const char* kWyplata = "  Wypłata  ";
// What the payment's own base bears, told apart from the month's rows below it.
constexpr const char* kFpWyplaty = "Fundusz Pracy\nz tej wypłaty";
constexpr const char* kImport = "Import";
constexpr const char* kTipImport = " Import ";

// The small number after a row's kind matches the digit in its BtnKontekst button name, 0 to 8. -1
// means the row has no such button. Only each page's first row carries the trailing number. Rows
// after an insurance line's first row leave out the label and the later fields. Some fields appear
// on more than one page, for example PodsTeoret, UbOsobyERC, Fsss, InnePodsUb and InneSklaUb.
const TpoleStrony kStronyPlac[] = {
    {kOgolne, LStronyPlac, "TypPlacy", R::Wybor, 0, "BtnKontekst0", "Typ wynagrodzenia", nullptr, nullptr, 5120},
    {kOgolne, LStronyPlac, "WarPlacyStaw", R::Edycja, -1, "BtnImportStawki", "Wynagrodzenie\nlub stawka płac", kImport, kTipImport},
    {kOgolne, LStronyPlac, "DniRobocze", R::Edycja, -1, "BtnImportDni", "Dni robocze", kImport, kTipImport},
    {kOgolne, LStronyPlac, "GodzRobocze", R::Edycja, -1, "BtnImportGodz", "Godziny robocze", kImport, kTipImport},
    {kOgolne, LStronyPlac, "StawkaDzien", R::Edycja, -1, nullptr, "Stawka/dzień"},
    {kOgolne, LStronyPlac, "StawkaGodz", R::Edycja, -1, nullptr, "Stawka/godz."},
    {kOgolne, LStronyPlac, "StawkaWpisTAK", R::Znacznik, -1, nullptr, "Chcę samodzielnie wpisać stawki"},
    {kOgolne, LStronyPlac, "Wynagrodz", R::Wynik, -1, nullptr, "Wynagr.zasadn."},
    {kOgolne, LStronyPlac, "Xaaa", R::Znacznik, -1, nullptr, "To umowa zlecenie zgodna z Art.13 pkt 8 ustawy"},
    {kOgolne, LStronyPlac, nullptr, R::Wlasna, -1, "WierszFiltra", ""},
    {kOgolne, LStronyPlac, "N111", R::Edycja, -1, "BtnFormat", "Format wypłaty"},
    {kOgolne, LStronyPlac, "Komentarz", R::Edycja, -1, nullptr, "Notatka"},
    {kOgolne, LStronyPlac, nullptr, R::Link, -1, "BtnZnaczenieDni", " Znaczenie pól dni "},
    {kOgolne, P, "KodZglosz1", R::Wybor, 1, "BtnKontekst1", "Kod tytułu ubezpieczenia"},
    {kOgolne, P, "KodZglosz2", R::Wybor, 2, "BtnKontekst2", "Prawo do emerytury lub renty"},
    {kOgolne, P, "KodZglosz3", R::Wybor, 3, "BtnKontekst3", "Stopień niepełnosprawności"},
    {kOgolne, P, "InnyKodZus", R::Znacznik, -1, nullptr, "Tytuł ubezpiecz. inny niż w kadrach"},
    {kOgolne, P, "ZestawNIE", R::Znacznik, -1, nullptr, "Nie uwzględniaj tej wypłaty w zestawieniach list"},
    {kOgolne, P, "KorektaTAK", R::Znacznik, -1, nullptr, "Wyłącz automatyczne przeliczanie  – \"ręczna korekta\""},
    {kOgolne, P, "DoRyczaltu", R::Znacznik, -1, nullptr, "Wypłata opodatkowana ryczałtowo  ( PIT-8aR, IFT-1r)"},
    {kOgolne, P, "OpcjaLogi", R::Znacznik, -1, "BtnImportUlgi26", "Wypłata ze zwolnieniem z podatku dla osób do 26 lat",
     kImport, kTipImport},
    {kOgolne, P, "Xbbb", R::Znacznik, -1, nullptr, "Osoba do 26 lat – nie korzysta ze zwolnienia lub po limicie"},
    {kOgolne, P, "Xddd", R::Znacznik, -1, nullptr, "Wypłata za praktykę absolwencką lub staż uczniowski"},
    {kOgolne, P, "N222", R::Wybor, 6, "BtnKontekst6", "Inny tytuł\nzwolnienia"},
    {kOgolne, P, "NazwUlgIn", R::Etykieta, -1, "BtnImportUlgiInnej", nullptr, kImport, kTipImport},
    {kOgolne, P, "Xggg", R::Znacznik, -1, nullptr, "Pracujący emeryt – nie korzysta ze zwolnienia lub po limicie"},

    {kSkladniki, "", nullptr, R::Wlasna, -1, "SiatkaSK", nullptr, nullptr, nullptr, 5130},
    {kSkladniki, LStronyPlac, "SumaSkladn", R::Wynik, -1, nullptr, "Suma składn."},
    {kSkladniki, LStronyPlac, "Razem", R::Wynik, -1, nullptr, "Wynagr.+składn."},
    {kSkladniki, P, "SumaSKplus", R::Wynik, -1, nullptr, "Dodatki"},
    {kSkladniki, P, "SumaSKminus", R::Wynik, -1, nullptr, "Potrącenia"},

    {kPpk, LStronyPlac, "RodzPPK", R::Znacznik, -1, nullptr, "Uczestniczy\nw PPK", nullptr, nullptr, 5140},
    {kPpk, LStronyPlac, "ProcPPKoso", R::Edycja, -1, nullptr, "Składka podstawowa uczestnika [%]"},
    {kPpk, LStronyPlac, "WartPPKoso", R::Edycja, -1, nullptr, "Składka podstawowa uczestnika"},
    {kPpk, LStronyPlac, "Fppp", R::Edycja, -1, nullptr, "Składka dodatkowa uczestnika [%]"},
    {kPpk, LStronyPlac, "Fqqq", R::Edycja, -1, nullptr, "Składka dodatkowa uczestnika"},
    {kPpk, LStronyPlac, "ProcPPKzak", R::Edycja, -1, nullptr, "Składka podstawowa pracodawcy [%]"},
    {kPpk, LStronyPlac, "WartPPKzak", R::Edycja, -1, nullptr, "Składka podstawowa pracodawcy"},
    {kPpk, LStronyPlac, "Fnnn", R::Edycja, -1, nullptr, "Składka dodatkowa pracodawcy [%]"},
    {kPpk, LStronyPlac, "Fooo", R::Edycja, -1, nullptr, "Składka dodatkowa pracodawcy"},
    {kPpk, P, "Fsss", R::Wynik, -1, nullptr, "Razem uczestnik"},
    {kPpk, P, "Frrr", R::Wynik, -1, nullptr, "Razem pracodawca"},
    {kPpk, P, "WartPPK", R::Wynik, -1, nullptr, "Razem PPK"},
    {kPpk, P, nullptr, R::Link, -1, "BtnImportPPK", "Importuj z kadr"},
    {kPpk, P, "InnePolaUb", R::Znacznik, -1, nullptr, "Chcę wpisać składki kwotowo"},
    {kPpk, P, "Xccc", R::Znacznik, -1, nullptr, " Informacja o obniżeniu podstawowej składki uczestnika PPK"},
    {kPpk, P, "Fttt", R::Edycja, -1, "BtnFttt", "Składki PPK pracodawcy z poprzedniego okresu"},
    {kPpk, P, nullptr, R::Wlasna, -1, "PodstawaPPK", "Podstawa ubezp. społecznych"},
    {kPpk, P, nullptr, R::Link, -1, "LinkWyliczPodstawePPK",
     "Obliczona  podstawa  ubezp. społecznych\nwartość  niedostępna – kliknij aby wyliczyć"},
    {kPpk, P, nullptr, R::Link, -1, "LinkPPKkwotowo", "Wpisz  KWOTOWO  obie składki wyliczone  z  INNEJ  PODSTAWY"},

    // Insurance lines: covered, changed base, base, then percents and amounts,
    // the line sum last. Amounts are calculated (Wynik) unless "Chcę wpisać
    // składki kwotowo" lets them be typed.
    {kZus1, "Emerytalne", "JestEmeryt", R::Znacznik, -1, nullptr, "Objęty", nullptr, nullptr, 5140},
    {kZus1, "Emerytalne", "NpdsEmeryt", R::Znacznik, -1, nullptr, "Inna\npodstawa"},
    {kZus1, "Emerytalne", "PodsEmeryt", R::Edycja, -1, nullptr, "Podstawa"},
    {kZus1, "Emerytalne", "ProcEmerOs", R::Edycja, -1, nullptr, "Osoba\n[%]"},
    {kZus1, "Emerytalne", "WartEmerOs", R::Edycja, -1, nullptr, "Osoba"},
    {kZus1, "Emerytalne", "ProcEmerZa", R::Edycja, -1, nullptr, "Zakład\n[%]"},
    {kZus1, "Emerytalne", "WartEmerZa", R::Edycja, -1, nullptr, "Zakład"},
    {kZus1, "Emerytalne", "WartEmeryt", R::Wynik, -1, nullptr, "Razem"},
    {kZus1, "Rentowe", "JestRentow", R::Znacznik},
    {kZus1, "Rentowe", "NpdsRentow", R::Znacznik},
    {kZus1, "Rentowe", "PodsRentow"},
    {kZus1, "Rentowe", "ProcRentOs"},
    {kZus1, "Rentowe", "WartRentOs"},
    {kZus1, "Rentowe", "ProcRentZa"},
    {kZus1, "Rentowe", "WartRentZa"},
    {kZus1, "Rentowe", "WartRentow", R::Wynik},
    {kZus1, "Chorobowe", "JestChorob", R::Znacznik},
    {kZus1, "Chorobowe", "NpdsChorob", R::Znacznik},
    {kZus1, "Chorobowe", "PodsChorob"},
    {kZus1, "Chorobowe", "ProcChorOs"},
    {kZus1, "Chorobowe", "WartChorOs", R::Wynik},
    {kZus1, "Chorobowe", "ProcChorZa"},
    {kZus1, "Chorobowe", "WartChorZa", R::Wynik},
    {kZus1, "Chorobowe", "WartChorob"},
    {kZus1, "Wypadkowe", "JestWypadk", R::Znacznik},
    {kZus1, "Wypadkowe", "NpdsWypadk", R::Znacznik},
    {kZus1, "Wypadkowe", "PodsWypadk"},
    {kZus1, "Wypadkowe", "ProcWypaOs"},
    {kZus1, "Wypadkowe", "WartWypaOs", R::Wynik},
    {kZus1, "Wypadkowe", "ProcWypaZa"},
    {kZus1, "Wypadkowe", "WartWypaZa", R::Wynik},
    {kZus1, "Wypadkowe", "WartWypadk"},
    {kZus1, LStronyPlac, "PodsTeoret", R::Wynik, -1, nullptr, "Podstawa teoretyczna"},
    {kZus1, LStronyPlac, "InnePodsUb", R::Znacznik, -1, nullptr, "Chcę zmienić podstawy"},
    {kZus1, LStronyPlac, "InneSklaUb", R::Znacznik, -1, nullptr, "Chcę wpisać składki kwotowo "},
    {kZus1, LStronyPlac, "Kod30krotn", R::Wybor, 4, "BtnKontekst4", "Informacja o przekroczeniu"},
    {kZus1, P, "UbOsobyERC", R::Wynik, -1, nullptr, "Ubezp. osoby"},
    {kZus1, P, "UbZaklaERW", R::Wynik, -1, nullptr, "Ubezp. zakładu"},
    {kZus1, P, "UbSpoleczn", R::Wynik, -1, nullptr, "Ubezp. społeczne"},
    {kZus1, P, nullptr, R::Wlasna, -1, "PodstawaZUS", "Podstawa ubezp. społecznych"},
    {kZus1, P, nullptr, R::Link, -1, "LinkPodstawyZUS", "Podstawy ZUS do 30 średn.wynagr ..."},
    {kZus1, P, nullptr, R::Link, -1, "LinkWyliczPodstawe", "Pokaż wyliczoną podstawę\nubezpieczeń społecznych"},

    {kZus2, "Zdrowotne", "JestZdrowo", R::Znacznik, -1, nullptr, "Objęty", nullptr, nullptr, 5140},
    {kZus2, "Zdrowotne", "NpdsZdrowo", R::Znacznik, -1, nullptr, "Inna\npodstawa"},
    {kZus2, "Zdrowotne", "PodsZdrowo", R::Edycja, -1, nullptr, "Podstawa"},
    {kZus2, "Zdrowotne", "ProcZdrwOs", R::Edycja, -1, nullptr, "Stopa\n[%]"},
    {kZus2, "Zdrowotne", "WartZdrowo", R::Edycja, -1, nullptr, "Składka"},
    {kZus2, kFpWyplaty, "JestFunPra", R::Znacznik},
    {kZus2, kFpWyplaty, "NpdsFunPra", R::Znacznik},
    {kZus2, kFpWyplaty, "PodsFunPra"},
    {kZus2, kFpWyplaty, "ProcFpraZa"},
    {kZus2, kFpWyplaty, "WartFunPra"},
    {kZus2, "FGŚP", "JestFgwrSw", R::Znacznik},
    {kZus2, "FGŚP", "NpdsFgwrSw", R::Znacznik},
    {kZus2, "FGŚP", "PdstFgwrSw"},
    {kZus2, "FGŚP", "ProcFgwrSw"},
    {kZus2, "FGŚP", "WartFgwrSw"},
    {kZus2, "FEP", "JestFunEmP", R::Znacznik},
    {kZus2, "FEP", "NpdsFunEmP", R::Znacznik},
    {kZus2, "FEP", "PdstFunEmP"},
    {kZus2, "FEP", "ProcFunEmP"},
    {kZus2, "FEP", "WartFunEmP"},
    {kZus2, LStronyPlac, "InnePodsUb", R::Znacznik, -1, nullptr, "Chcę zmienić podstawy"},
    {kZus2, LStronyPlac, "InneSklaUb", R::Znacznik, -1, nullptr, "Chcę wpisać składki kwotowo "},
    {kZus2, P, "UbezpOsoby", R::Wynik, -1, nullptr, "Ubezp. osoby"},
    {kZus2, P, "UbezpFirmy", R::Wynik, -1, nullptr, "Ubezp. firmy z tej wypłaty"},
    {kZus2, P, "UbezpRazem", R::Wynik, -1, nullptr, "Razem"},
    {kZus2, P, "FunPraMsc", R::Wynik, -1, nullptr, "Fundusz Pracy miesiąca"},
    {kZus2, P, "UbFirmMsc", R::Wynik, -1, nullptr, "Ubezp. firmy z FP miesiąca"},

    {kWyplata, LStronyPlac, "PodsTeoret", R::Wynik, -1, nullptr, "Podstawa teoretyczna", nullptr, nullptr, 5160},
    {kWyplata, LStronyPlac, "Brutto", R::Edycja, -1, nullptr, "Brutto"},
    {kWyplata, LStronyPlac, "UbOsobyERC", R::Wynik, -1, nullptr, "Ubezp. osoby"},
    {kWyplata, LStronyPlac, "Przychod", R::Edycja, -1, nullptr, "Przychód"},
    {kWyplata, LStronyPlac, "WyplaWolne", R::Edycja, -1, nullptr, "Przychód zwolniony (do 26 lat)"},
    {kWyplata, LStronyPlac, "WyplaZapas", R::Edycja, -1, nullptr, "Przychód zwolniony z innego tytułu"},
    {kWyplata, LStronyPlac, "PrcUzysk", R::Edycja, -1, nullptr, "Koszty uzyskania [%]"},
    {kWyplata, LStronyPlac, "WarUzysk", R::Wybor, 5, "BtnKontekst5", "Koszty uzyskania"},
    {kWyplata, LStronyPlac, "Fvvv", R::Edycja, -1, nullptr, "Ulga lub korekta dochodu"},
    {kWyplata, LStronyPlac, "Dochod", R::Edycja, -1, nullptr, "Dochód"},
    {kWyplata, LStronyPlac, "DochodRound", R::Edycja, -1, nullptr, "Podstawa podatku"},
    {kWyplata, LStronyPlac, "PrcPodatku", R::Wybor, 7, "BtnKontekst7", "Podatek [%]"},
    {kWyplata, LStronyPlac, "WarPodatku", R::Edycja, -1, nullptr, "Podatek"},
    {kWyplata, LStronyPlac, "Odliczenia", R::Wybor, 8, "BtnKontekst8", "Odliczenia"},
    {kWyplata, P, "USplusKCh", R::Edycja, -1, nullptr, "Zaliczka + składka zdrowotna"},
    {kWyplata, P, "WartoscKCh", R::Edycja, -1, nullptr, "Składka zdrowotna"},
    {kWyplata, P, "ZalPodatku", R::Edycja, -1, nullptr, "Zaliczka podatku"},
    {kWyplata, P, "ZalZaniech", R::Wynik, -1, nullptr, "Zaniechana zaliczka"},
    {kWyplata, P, "DoUrzedu", R::Edycja, -1, nullptr, "Do urzędu"},
    {kWyplata, P, "DoWyplaty", R::Wlasna, -1, "PanelWyplaty", "Do wypłaty"},
    {kWyplata, P, "ProcentGP", R::Edycja, -1, nullptr, "Przelew [%]"},
    {kWyplata, P, "WartoscGP", R::Edycja, -1, nullptr, "Przelew"},
    {kWyplata, P, "Fsss", R::Wynik, -1, nullptr, "PPK uczestnika"},
    {kWyplata, P, "ZaniechAll", R::Znacznik, -1, nullptr, "Zaniechaj poboru  całej zaliczki podatku "},
    {kWyplata, P, "WpisKChTAK", R::Znacznik, -1, nullptr, "Chcę zmienić pole  \"Składka zdrowotna\""},
    {kWyplata, P, "WpisZalTak", R::Znacznik, -1, nullptr, "Chcę zmienić pole  \"Zaliczka podatku\""},
    {kWyplata, P, "NieogrNFZ", R::Znacznik, -1, nullptr, "Nie ograniczaj składki zdrowotnej do podatku"},
    {kWyplata, P, nullptr, R::Link, -1, "LinkKoryguj", "  KORYGUJ "},
    {kWyplata, P, nullptr, R::Link, -1, "LinkTestuj", " TESTUJ "},
    {kWyplata, P, nullptr, R::Link, -1, "LinkStarePola", "Pokaż  niewidoczne,  stare  pola  płac"},

    {"  Świadczenia  ", "", nullptr, R::Wlasna, -1, "SiatkaAB", nullptr, nullptr, nullptr, 5170},
};

// Links of one board only: the list caps the insurance bases from its page,
// the set recalculates the base to show it (the list shows it all the time).
struct TlinkPlanszy {
    // The name of a button that appears on only one board.
    const char* przycisk;
    // The board that keeps that button's row.
    TstronyPlac::Tplansza plansza;
};
// A button listed here appears only on its board. LinkPodstawyZUS belongs to the list; the two
// base recalculation links belong to the set.
constexpr TlinkPlanszy kLinkiPlanszy[] = {
    {"LinkPodstawyZUS", TstronyPlac::plLista},
    {"LinkWyliczPodstawePPK", TstronyPlac::plZestaw},
    {"LinkWyliczPodstawe", TstronyPlac::plZestaw},
};

// A row without a button, or whose button is not listed, is kept on every board. A listed button
// is kept only where it belongs: the LinkWyliczPodstawe row is dropped for plLista.
bool NaPlanszy(const TpoleStrony& w, TstronyPlac::Tplansza plansza)
{
    for (const TlinkPlanszy& l : kLinkiPlanszy)
        if (w.przycisk && qstrcmp(w.przycisk, l.przycisk) == 0)
            return l.plansza == plansza;
    return true;
}

// The button has no parent yet; adding it to a layout gives it one.
QToolButton* NowyPrzycisk(const QString& nazwa, const QString& tekst)
{
    auto* b = new QToolButton;
    b->setObjectName(nazwa);
    b->setText(tekst);
    return b;
}

// A computed amount shown beside the fields, bound to none.
QLineEdit* PodstawaUbezpieczen(const QString& nazwa)
{
    // Right-aligned like the amounts, and read-only in every mode, so only code writes its text.
    auto* e = new QLineEdit;
    e->setObjectName(nazwa);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

// All rows, with no board filtering.
std::span<const TpoleStrony> TstronyPlac::TabelaStron() { return kStronyPlac; }

// On the first call both filtered copies are built and kept in function statics, so the returned
// span stays valid for the rest of the program. Any value other than plZestaw gets the list's
// rows.
std::span<const TpoleStrony> TstronyPlac::TabelaStron(Tplansza plansza)
{
    const auto wiersze = [](Tplansza p) {
        std::vector<TpoleStrony> w;
        for (const TpoleStrony& r : kStronyPlac)
            if (NaPlanszy(r, p))
                w.push_back(r);
        return w;
    };
    static const std::vector<TpoleStrony> lista = wiersze(plLista);
    static const std::vector<TpoleStrony> zestaw = wiersze(plZestaw);
    return plansza == plZestaw ? zestaw : lista;
}

// The Spis page is optional. When given, it becomes tab 0 with help topic 5100, and IndeksStrony
// then counts every other page from it.
TstronyPlac::TstronyPlac(QTabWidget* strony, TwiazaniaPol* wiazania, QWidget* spis, Tplansza plansza,
                         QObject* wlasciciel)
    : QObject(wlasciciel), Fstrony(strony), Fwiazania(wiazania), FmaSpis(spis != nullptr)
{
    if (spis) {
        Fstrony->addTab(spis, QStringLiteral("    Spis    "));
        Ftematy.insert(0, 5100);
    }
    // Rows of kind Wlasna are built by Wlasna below. Everything else comes from the filtered
    // table, laid out in columns.
    const TstronyZbudowane z =
        BudujStronyPlanszy(Fstrony, TabelaStron(plansza), TukladStron::Kolumny, *Fwiazania->Zbior(),
                           [this](const TpoleStrony& w) { return Wlasna(w); });
    // Binding by names walks Fstrony, so it can only find controls after the pages have been
    // built.
    Fwiazania->PrzywiazPoNazwach(Fstrony);
    // Merges the built pages' help topics in beside the Spis entry.
    Ftematy.insert(z.Tematy);
    Fprzyciski.insert(z.Przyciski);
    // Copies only as many context buttons as both the returned list and the member slots allow.
    // UstawTylkoOdczyt skips any slot left null.
    for (size_t i = 0; i < z.PrzyciskiList.size() && i < FprzyciskiKontekstu.size(); ++i) {
        FprzyciskiKontekstu[i] = z.PrzyciskiList[i];
        FedycjeKontekstu[i] = z.EdycjeList[i];
    }
    Fwyniki = z.Wyniki;
    // Only bound line edits that lie inside these pages are gathered into Fedycje.
    for (int i = 0; i < Fwiazania->Ile(); ++i)
        if (auto* e = qobject_cast<QLineEdit*>(Fwiazania->Kontrolka(i)); e && Fstrony->isAncestorOf(e))
            Fedycje.append(e);
    EtykietaWyplaZapas = EtykietaKontrolki(Edycja(QStringLiteral("WyplaZapas")));
    // Result fields are read-only from the start, not only once read-only mode is set.
    ZablokujWyniki();
}

// The row's button name chooses the widget. Any name not tested below falls through to a grid,
// which in the table means SiatkaSK or SiatkaAB.
QWidget* TstronyPlac::Wlasna(const TpoleStrony& w)
{
    const QString nazwa = QString::fromLatin1(w.przycisk);
    if (nazwa == QLatin1String("WierszFiltra")) {
        auto* wiersz = new QWidget;
        auto* h = new QHBoxLayout(wiersz);
        h->setContentsMargins(0, 0, 0, 0);
        // UstawTylkoOdczyt uses ZnacznikFiltra without a null check, so the WierszFiltra row has
        // to stay on every board.
        ZnacznikFiltra = new QCheckBox(QStringLiteral(" Pole dla FILTRA"));
        ZnacznikFiltra->setObjectName(QStringLiteral("ZnacznikFiltra"));
        h->addWidget(ZnacznikFiltra, 1);
        QToolButton* b = NowyPrzycisk(QStringLiteral("BtnAkcjePola"), QStringLiteral("Akcje dla tego pola ..."));
        // This button is not built from the table, so it is registered by hand. UstawTylkoOdczyt
        // leaves it enabled even in read-only mode.
        Fprzyciski.insert(b->objectName(), b);
        h->addWidget(b);
        return wiersz;
    }
    if (nazwa == QLatin1String("PodstawaPPK"))
        return PodstawaPPK = PodstawaUbezpieczen(nazwa);
    if (nazwa == QLatin1String("PodstawaZUS"))
        return PodstawaZUS = PodstawaUbezpieczen(nazwa);
    if (nazwa == QLatin1String("PanelWyplaty")) {
        // The net pay sits on a panel of its own, coloured by the board.
        PanelWyplaty = new QWidget;
        PanelWyplaty->setAutoFillBackground(true);
        auto* h = new QHBoxLayout(PanelWyplaty);
        h->setContentsMargins(3, 3, 3, 3);
        auto* e = new QLineEdit;
        // The edit is named after the row's field, DoWyplaty, so binding by names finds it as it
        // finds the table-built edits.
        e->setObjectName(QString::fromLatin1(w.pole));
        h->addWidget(e);
        return PanelWyplaty;
    }
    // The component and benefit grids with their tool bars.
    auto* siatka = new QWidget;
    auto* vs = new QVBoxLayout(siatka);
    vs->setContentsMargins(0, 0, 0, 0);
    const bool skladniki = nazwa == QLatin1String("SiatkaSK");
    // A reference to the member, so Tabelka stores the new toolbar in PasekSK or in PasekAB.
    QToolBar*& pasek = skladniki ? PasekSK : PasekAB;
    TjustGrid* g = Tabelka(siatka, pasek);
    g->setObjectName(skladniki ? QStringLiteral("SKgrid") : QStringLiteral("ABgrid"));
    pasek->setObjectName(skladniki ? QStringLiteral("PasekSK") : QStringLiteral("PasekAB"));
    (skladniki ? SKgrid : ABgrid) = g;
    return siatka;
}

// The page must already have a layout, because it is dereferenced here. Wlasna gives it a vertical
// one, so the toolbar sits below the grid.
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

// The page values count the Spis page. Without Spis, every page moves down one tab, so a page of
// value 3 is tab 2, and stSpis itself gives -1.
int TstronyPlac::IndeksStrony(Tstrona s) const
{
    if (s == stSpis)
        return FmaSpis ? 0 : -1;
    return FmaSpis ? static_cast<int>(s) : static_cast<int>(s) - 1;
}

// An index with no stored topic gets 5000.
int TstronyPlac::TematPomocy(int indeks) const { return Ftematy.value(indeks, 5000); }

QWidget* TstronyPlac::Kontrolka(const QString& pole) const { return Fwiazania->Kontrolka(pole); }

// A field placed on two pages has two controls. Kontrolki returns them all, while Kontrolka
// returns one of them.
QList<QWidget*> TstronyPlac::Kontrolki(const QString& pole) const { return Fwiazania->Kontrolki(pole); }

// qobject_cast gives null when the field's control is not a line edit; Znacznik below does the
// same for checkboxes.
QLineEdit* TstronyPlac::Edycja(const QString& pole) const { return qobject_cast<QLineEdit*>(Kontrolka(pole)); }

QCheckBox* TstronyPlac::Znacznik(const QString& pole) const { return qobject_cast<QCheckBox*>(Kontrolka(pole)); }

void TstronyPlac::ZablokujWyniki()
{
    // Result edits are locked one by one, whatever mode the bindings are in.
    for (QLineEdit* e : Fwyniki)
        e->setReadOnly(true);
}

void TstronyPlac::UstawTylkoOdczyt(bool tylkoOdczyt)
{
    // The mode is stored in FtylkoOdczyt.
    FtylkoOdczyt = tylkoOdczyt;
    Fwiazania->Zablokuj(tylkoOdczyt);
    // Results are locked again after Zablokuj, so leaving read-only mode never makes them
    // editable.
    ZablokujWyniki();
    // std::as_const keeps the range-for from detaching the implicitly shared container.
    for (QAbstractButton* b : std::as_const(Fprzyciski))
        if (b->objectName() != QLatin1String("BtnAkcjePola"))
            b->setEnabled(!tylkoOdczyt);
    // Null slots are skipped, because the constructor may have filled only some of them.
    for (QToolButton* b : FprzyciskiKontekstu)
        if (b)
            b->setEnabled(!tylkoOdczyt);
    ZnacznikFiltra->setEnabled(!tylkoOdczyt);
}
